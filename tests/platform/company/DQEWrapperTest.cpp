#include "support/PayrollTest.h"

#include <standin/company/Transactions.h>
#include <velquin/company/DQEWrapper.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace DQE {
namespace {

class Query : public PayrollTest {
protected:
    static std::vector<std::int32_t> Numbers(DQEWrapper& query) {
        EXPECT_EQ(query.DoQuery().Reason(), "");
        std::vector<std::int32_t> numbers;
        for (const IDBResultSetRow& row : query.Rows()) numbers.push_back(row.GetInt(0));
        return numbers;
    }

    static std::vector<std::int32_t> ItemsWhere(FieldId field, SelectOp op, const Operand& value) {
        DQEWrapper query;
        query.SetTrans(Table::PayrollItems);
        query.SetSelect(PayrollItem::kId);
        query.SetStatement(field, op, value);
        return Numbers(query);
    }
};

TEST_F(Query, Compares) {
    const RecordNumber savings = AddItem("Savings", {.type = PayItemType::Deduction, .stateCode = "CalSav"});
    using enum SelectOp;

    EXPECT_THAT(ItemsWhere(PayrollItem::kType, In, "(0, 4, 12)"), ElementsAre(salary, savings));
    EXPECT_THAT(ItemsWhere(PayrollItem::kType, In, "()"), IsEmpty());
    EXPECT_THAT(ItemsWhere(PayrollItem::kType, In, ""), IsEmpty());
    EXPECT_THAT(ItemsWhere(PayrollItem::kId, Equal, Util::TString(std::to_string(savings))),
                ElementsAre(savings));
    EXPECT_THAT(ItemsWhere(PayrollItem::kType, NotEqual, 6), ElementsAre(salary, directDeposit, savings));
    EXPECT_THAT(ItemsWhere(PayrollItem::kType, AtLeast, 11), ElementsAre(directDeposit));
    EXPECT_THAT(ItemsWhere(PayrollItem::kType, AtMost, 4), ElementsAre(salary, savings));
    EXPECT_THAT(ItemsWhere(ListElement::kStateCode, EqualIgnoringCase, "CALSAV"), ElementsAre(savings));
    EXPECT_THAT(ItemsWhere(ListElement::kStateCode, Equal, "CALSAV"), IsEmpty());
    EXPECT_THAT(ItemsWhere(ListElement::kStateCode, Equal, "' OR ''='"), IsEmpty());
}

TEST_F(Query, JoinsTablesAndStatementsAndSorts) {
    for (const auto date : {"2024-05-03"_date, "2024-05-31"_date, "2024-04-19"_date})
        RecordPaycheck(date, {{salary, "1000"_usd}, {withholding, "-110.25"_usd}}, {{companyTax, "-62"_usd}});

    DQEWrapper query;
    query.SetTrans(Table::PaycheckLines);
    query.SetTrans(Table::Paychecks);
    for (const FieldId field : {Paycheck::kPeriodBegin, PaycheckLine::kAmount, PaycheckLine::kRate})
        query.SetSelect(field);
    const Statement join =
        query.SetStatement(PaycheckLine::kTransactionId, SelectOp::Equal, Paycheck::kTransactionId);
    const Statement first = query.SetStatement(PaycheckLine::kPayrollItem, SelectOp::Equal, withholding);
    const Statement second = query.SetStatement(PaycheckLine::kPayrollItem, SelectOp::Equal, companyTax);
    const Statement items = query.SetStatement(first, JoinOp::Or, second);
    query.SetStatement(join, JoinOp::And, items);
    query.SetStatement(query.SetStatement(Paycheck::kPeriodEnd, SelectOp::AtLeast, "2024-05-03"_date),
                       JoinOp::And, items);
    query.SetSorting(Line::kDate, SortDir::Descending);
    ASSERT_TRUE(query.DoQuery().Succeeded());

    std::vector<std::pair<DateType32, BalType>> rows;
    for (const IDBResultSetRow& row : query.Rows()) rows.emplace_back(row.GetDateType(0), row.GetAmount(1));
    EXPECT_THAT(
        rows,
        ElementsAre(std::pair("2024-05-18"_date, "-110.25"_usd), std::pair("2024-05-18"_date, "-62"_usd),
                    std::pair("2024-04-20"_date, "-110.25"_usd), std::pair("2024-04-20"_date, "-62"_usd)));
    EXPECT_TRUE(query.First()->GetAmount(2).IsEmpty());
    EXPECT_EQ(query.First()->GetInt(3), 0);
}

TEST_F(Query, SumsExactlyAndGivesAnEmptySumOfNothing) {
    RecordPaycheck(kToday, {{salary, "0.10"_usd}, {salary, "0.20"_usd}});
    const auto sumOf = [](RecordNumber item) {
        DQEWrapper query;
        query.SetTrans(Table::PaycheckLines);
        query.SetSelect(PaycheckLine::kAmount, Aggregation::Sum);
        query.SetStatement(PaycheckLine::kPayrollItem, SelectOp::Equal, item);
        EXPECT_TRUE(query.DoQuery().Succeeded());
        return query.Rows().at(0).GetAmount(0);
    };
    EXPECT_EQ(sumOf(salary), "0.30"_usd);
    EXPECT_TRUE(sumOf(withholding).IsEmpty());
}

TEST_F(Query, LeavesOutHiddenEmployeesAndPayrollsInProgress) {
    auto gone = standin::AddElement<CName>("Gone", {.type = NameType::Employee});
    gone.SetIsHidden(true);
    standin::SaveOrThrow(gone);
    DQEWrapper active;
    active.SetTrans(Table::ActiveEmployees);
    active.SetSelect(ActiveEmployee::kId);
    EXPECT_THAT(Numbers(active), ElementsAre(employee));

    TransTag begun = ToTransaction(MakePaycheck(kToday, {}));
    begun.GetMaster().Data().isInProgress = true;
    ASSERT_TRUE(standin::RecordTransaction(begun).Succeeded());
    DQEWrapper paychecks;
    paychecks.SetTrans(Table::Paychecks);
    paychecks.SetSelect(Paycheck::kEmployee);
    EXPECT_THAT(Numbers(paychecks), IsEmpty());
    paychecks.SetTrans(Table::PayrollsInProgress);
    paychecks.SetStatement(Paycheck::kIsInProgress, SelectOp::Equal, true);
    EXPECT_THAT(Numbers(paychecks), ElementsAre(employee));
}

TEST_F(Query, FailsOnWhatItDoesNotKnow) {
    const std::vector<std::function<void(DQEWrapper&)>> mistakes{
        [](DQEWrapper& query) { query.SetTrans(Table{99}); },
        [](DQEWrapper& query) { query.SetSelect(FieldId{0x1000001}); },
        [](DQEWrapper& query) { query.SetSelect(Paycheck::kDate); },
        [](DQEWrapper& query) { query.SetSorting(Line::kDate, SortDir::Ascending); },
        [](DQEWrapper& query) { query.SetStatement(PayrollItem::kId, SelectOp{99}, 1); },
        [](DQEWrapper& query) { query.SetStatement(PayrollItem::kId, SelectOp::In, "(1) OR (1=1)"); },
        [](DQEWrapper& query) { query.SetStatement(Statement{0}, JoinOp::And, Statement{0}); },
    };
    for (int number = 0; const auto& mistake : mistakes) {
        DQEWrapper query;
        query.SetTrans(Table::PayrollItems);
        query.SetSelect(PayrollItem::kId);
        ASSERT_TRUE(query.DoQuery().Succeeded());
        mistake(query);
        EXPECT_TRUE(query.DoQuery().Failed()) << number++;
        EXPECT_EQ(query.First(), nullptr);
    }
}

TEST_F(Query, EveryFieldIsAColumnOfTheFile) {
    using namespace PaycheckLine;
    const std::map<Table, std::vector<FieldId>> fields{
        {Table::Employees,
         {Employee::kId, Employee::kFirstName, Employee::kLastName, Employee::kAccountNumber}},
        {Table::EmployeePaySchedules, {EmployeePaySchedule::kEmployee, EmployeePaySchedule::kPaySchedule}},
        {Table::UserForms, {UserForm::kUser, UserForm::kForm, UserForm::kIsShown}},
        {Table::LiabilityPayments,
         {LiabilityPayment::kTransactionId, LiabilityPayment::kTargetId, LiabilityPayment::kViewType,
          LiabilityPayment::kDate, Header::kIsEPayment}},
        {Table::EFileHistory,
         {EFileEvent::kTransactionId, EFileEvent::kStatus, EFileEvent::kAgencyAckNumber}},
        {Table::PaySchedules,
         {PaySchedule::kId, PaySchedule::kFrequency, PaySchedule::kPeriodEnd, PaySchedule::kIsHidden}},
        {Table::Paychecks,
         {Paycheck::kTargetId, Paycheck::kViewType, Paycheck::kDate, Paycheck::kToBePrinted,
          Paycheck::kEverSent, Paycheck::kOnlineState}},
        {Table::PaycheckLines,
         {kTargetId, kViewType, kEmployee, kForeignAmount, kPercentageRate, kMemo, kClearedState}},
    };
    for (const auto& [table, selected] : fields) {
        DQEWrapper query;
        query.SetTrans(table);
        for (const FieldId field : selected) query.SetSelect(field);
        EXPECT_EQ(query.DoQuery().Reason(), "");
    }
}

}  // namespace
}  // namespace DQE
