#include "support/PayrollTest.h"

#include <standin/company/EFileHistory.h>
#include <standin/company/Transactions.h>
#include <velquin/company/CLiabilityCheck.h>
#include <velquin/company/CPaycheck.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Transaction : public PayrollTest {
protected:
    static TransTag Read(TransPtrType id, TViewType view = TVIEW_PAYCHECK) {
        TransTag transaction;
        EXPECT_TRUE(TransTag::ReadTrans(id, view, &transaction).Succeeded());
        return transaction;
    }

    standin::Paycheck SomePaycheck() const {
        return MakePaycheck("2024-05-17"_date,
                            {{salary, "1000"_usd}, {withholding, "-110.25"_usd, "1000"_usd}},
                            {{companyTax, "-62"_usd}});
    }

    std::vector<std::string> AllRows() const {
        return Sql(
            "SELECT * FROM es_paycheck_header; SELECT * FROM es_paycheck_lineitem;"
            "SELECT * FROM es_direct_deposit");
    }
};

TEST_F(Transaction, APaycheckIsStoredAsABalancedChainAndReadBack) {
    standin::Paycheck paycheck = SomePaycheck();
    paycheck.periodEnd = "2024-05-11"_date;
    paycheck.state.toBePrinted = true;
    const TransPtrType id = standin::Record(paycheck);
    Reopen();

    EXPECT_THAT(Sql("SELECT transaction_id, target_id, doc_num IS NULL FROM es_paycheck_header"),
                ElementsAre("1|2|1"));
    EXPECT_THAT(
        Sql("SELECT target_id, next_target_id, is_source_bool, name, amount_amt"
            " FROM es_paycheck_lineitem LEFT JOIN payroll_item USING (payroll_item_id)"),
        ElementsAre("2|3|1||-88975000", "3|4|0|Salary|100000000", "4|5|0|Federal Withholding|-11025000",
                    "5|6|0|Social Security Company|-6200000", "6||0||6200000"));

    const TransTag read = Read(id);
    EXPECT_EQ(read.GetNumTargets(), 4);
    EXPECT_EQ(read.GetTarget(5), nullptr);
    const TargType source(read.Source().GetRecNum(), TVIEW_PAYCHECK);
    EXPECT_TRUE(source.GetToBePrinted());
    EXPECT_EQ(source.GetThruDate(), "2024-05-11"_date);
    EXPECT_EQ(source.GetAccount().GetName(), "Checking");
    const TargType tax(read.GetTarget(2)->GetRecNum(), TVIEW_PAYCHECK);
    EXPECT_EQ(tax.GetTransRecNum(), id);
    EXPECT_EQ(tax.GetWageBase(), "1000"_usd);
    EXPECT_EQ(tax.GetPayrollEffectiveDate(), "2024-05-17"_date);
    EXPECT_EQ(tax.GetNonEmptyName().GetName(), "Ada Moss");
}

TEST_F(Transaction, ALiabilityCheckCountsForItsPeriodAndKeepsItsEFileHistory) {
    auto entry = MakeLiabilityCheck("2024-04-01"_date, "2024-04-30"_date, {{withholding, "220.50"_usd}});
    entry.isEPayment = true;
    entry.periodDescription = "Avril d\xE9j\xE0";
    const TransPtrType id = standin::Record(entry);
    EXPECT_TRUE(standin::AddEFileEvent(id, {kToday, "EFESubmit", "R-1"}).Succeeded());
    EXPECT_TRUE(standin::AddEFileEvent(id, {kToday, "AgencyAck", "", "777"}).Succeeded());
    EXPECT_TRUE(standin::AddEFileEvent(id + 1, {kToday, "AgencyAck"}).Failed());

    std::unique_ptr<CLiabilityCheck> check;
    ASSERT_EQ(CLiabilityCheck::Create(id, &check), S_OK);
    EXPECT_EQ(check->GetAmount(), "-220.50"_usd);
    EXPECT_EQ(check->GetDate(), kToday);
    EXPECT_EQ(check->GetAccrualBeginDate(), "2024-04-01"_date);
    EXPECT_EQ(check->GetTransaction().GetTarget(1)->GetPayrollEffectiveDate(), "2024-04-30"_date);
    EXPECT_EQ(check->GetPeriodText(), entry.periodDescription);
    EXPECT_TRUE(check->IsEPayment());
    EXPECT_EQ(check->GetEFPStatusKey(), "AgencyAck");
    EXPECT_EQ(check->GetReferenceText(), "R-1");

    std::unique_ptr<CPaycheck> paycheck;
    EXPECT_TRUE(FAILED(CPaycheck::Create(id, &paycheck)));
    EXPECT_EQ(paycheck, nullptr);
}

TEST_F(Transaction, DirectDepositRowsFollowTheirPaycheck) {
    standin::Paycheck paycheck = SomePaycheck();
    paycheck.isDirectDeposit = true;
    standin::Record(paycheck);
    const auto rowsOfFirst = AllRows();
    TransTag second = Read(standin::Record(paycheck));
    EXPECT_EQ(second.Source().GetAmount(), "0"_usd);

    second.GetTarget(1)->SetAllAmounts("1100"_usd);
    second.Targets().back().SetAllAmounts("-989.75"_usd);
    ASSERT_TRUE(standin::RecordTransaction(second).Succeeded());
    EXPECT_THAT(Sql("SELECT amount_amt FROM es_direct_deposit"), ElementsAre("88975000", "98975000"));

    const TransPtrType id = second.GetMaster().GetRecNum();
    ASSERT_TRUE(standin::DeleteTransaction(id, TVIEW_PAYCHECK).Succeeded());
    EXPECT_EQ(AllRows(), rowsOfFirst);
    EXPECT_TRUE(standin::DeleteTransaction(id, TVIEW_PAYCHECK).Failed());
    EXPECT_GT(standin::Record(paycheck), second.Targets().back().GetRecNum());
}

TEST_F(Transaction, ARefusedSaveChangesNothing) {
    const TransPtrType id = standin::Record(SomePaycheck());
    Sql("CREATE TRIGGER full_disk BEFORE INSERT ON es_paycheck_lineitem WHEN NEW.memo = 'last straw'"
        " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const auto rowsBefore = AllRows();

    const std::vector<std::pair<const char*, std::function<void(TransTag&)>>> cases{
        {"not in balance", [](TransTag& t) { t.GetTarget(1)->SetAllAmounts("1000.01"_usd); }},
        {"needs a date", [](TransTag& t) { t.GetMaster().SetDate(CreateDate(30, 2, 2024)); }},
        {"not a payroll transaction", [](TransTag& t) { t.GetMaster().Data().view = TVIEW_NONE; }},
        {"another kind", [](TransTag& t) { t.GetMaster().Data().view = TVIEW_BEGINBALCHECK; }},
        {"in progress", [](TransTag& t) { t.GetMaster().Data().isInProgress = true; }},
        {"was changed", [](TransTag& t) { --t.GetMaster().Data().revision; }},
        {"has been deleted", [](TransTag& t) { t.GetMaster().Data().id = 999; }},
        {"disk full", [](TransTag& t) { t.AddTarget({.memo = "last straw"}); }},
        // Stored in hundred-thousandths, it would not fit in 64 bits.
        {"The amount 100,000,000,000,000.00 is too large for the company file",
         [](TransTag& t) {
             t.AddTarget({.amount = "100000000000000"_usd});
             t.AddTarget({.amount = "-100000000000000"_usd});
         }},
    };
    for (const auto& [reason, spoil] : cases) {
        TransTag transaction = Read(id);
        spoil(transaction);
        const std::int32_t revision = transaction.GetMaster().Data().revision;
        EXPECT_THAT(standin::RecordTransaction(transaction).Reason(), HasSubstr(reason));
        EXPECT_EQ(transaction.GetMaster().Data().revision, revision) << reason;
        EXPECT_EQ(AllRows(), rowsBefore) << reason;
    }
}

TEST_F(Transaction, ANewIdIsNeverOneInUseAndAlwaysFitsTheHostsIds) {
    const TransTag paycheck = Read(standin::Record(SomePaycheck()));
    const TransPtrType highest = paycheck.Targets().back().GetRecNum();
    const standin::LiabilityCheck check = MakeLiabilityCheck(kToday, kToday, {{withholding, "110.25"_usd}});

    // Another program has set the counter back.
    Sql("UPDATE es_id_sequence SET last_id = 1");
    EXPECT_EQ(standin::Record(check), highest + 1);

    // A check takes three ids: its own and its two lines'. These are the last that every reader of the host's
    // ids can hold, embedded SQL's signed integers too.
    Sql("UPDATE es_id_sequence SET last_id = 2147483644");
    const TransTag last = Read(standin::Record(check), TVIEW_LIABCHECK);
    EXPECT_EQ(last.GetMaster().GetRecNum(), 2147483645U);
    EXPECT_EQ(last.Targets().back().GetRecNum(), 2147483647U);

    const auto linesBefore = Sql("SELECT * FROM es_liability_payment_lineitem");
    for (const char* counter : {"2147483647", "4294967295", "9223372036854775807", "1"}) {
        Sql(std::string("UPDATE es_id_sequence SET last_id = ") + counter);
        TransTag refused = standin::ToTransaction(check);
        EXPECT_THAT(standin::RecordTransaction(refused).Reason(),
                    HasSubstr("The company file has no ids left for new transactions"))
            << counter;
        EXPECT_THAT(Sql("SELECT last_id FROM es_id_sequence"), ElementsAre(counter));
        EXPECT_EQ(Sql("SELECT * FROM es_liability_payment_lineitem"), linesBefore) << counter;
    }
}

TEST_F(Transaction, ACheckLeavesThePrintQueueWithItsAccountsNextNumber) {
    standin::Paycheck paycheck = SomePaycheck();
    paycheck.number = "99";
    standin::Record(paycheck);
    standin::Record(standin::LiabilityCheck{.date = kToday, .bankAccount = bank, .number = "100"});
    standin::Record(standin::LiabilityCheck{.date = kToday, .bankAccount = bank + 1, .number = "5000"});
    paycheck.number = "";
    paycheck.state.toBePrinted = true;
    const TransPtrType id = standin::Record(paycheck);

    std::unique_ptr<CPaycheck> check;
    std::unique_ptr<CPaycheck> openedEarlier;
    ASSERT_EQ(CPaycheck::Create(id, &check), S_OK);
    ASSERT_EQ(CPaycheck::Create(id, &openedEarlier), S_OK);
    EXPECT_TRUE(FAILED(check->Save()));

    ASSERT_EQ(check->BeginEdit(), S_OK);
    check->ClearToBePrinted();
    check->EndEdit();
    EXPECT_TRUE(check->IsToBePrinted());

    ASSERT_EQ(check->BeginEdit(), S_OK);
    check->ClearToBePrinted();
    EXPECT_EQ(check->TakeCheckNumber(), "101");
    EXPECT_EQ(check->Save(), S_OK);
    check->EndEdit();

    EXPECT_EQ(GetDocFromMaster(id, TVIEW_PAYCHECK), "101");
    EXPECT_FALSE(Read(id).Source().GetToBePrinted());
    EXPECT_TRUE(FAILED(openedEarlier->BeginEdit()));
}

TEST_F(Transaction, ADamagedOneCannotBeReadButCanBeStreamedAndDeleted) {
    const std::vector<std::string> damages{
        "UPDATE es_paycheck_lineitem SET next_target_id = target_id WHERE payroll_item_id = 1",
        "UPDATE es_paycheck_lineitem SET next_target_id = target_id - 4 WHERE next_target_id IS NULL",
        "UPDATE es_paycheck_lineitem SET next_target_id = NULL WHERE payroll_item_id = 1",
        "DELETE FROM es_paycheck_lineitem WHERE payroll_item_id = 1",
        "DELETE FROM es_paycheck_lineitem",
        "UPDATE es_paycheck_header SET target_id = NULL",
        "DELETE FROM es_paycheck_header",
    };
    for (const std::string& damage : damages) {
        const TransPtrType id = standin::Record(SomePaycheck());
        Sql(damage);

        TransTag transaction;
        EXPECT_TRUE(TransTag::ReadTrans(id, TVIEW_PAYCHECK, &transaction).Failed()) << damage;
        std::size_t streamed = 0;
        EXPECT_TRUE(standin::ForEachLine({}, [&](const TargType&) { ++streamed; }).Succeeded());
        EXPECT_EQ(streamed, Sql("SELECT 1 FROM es_paycheck_lineitem").size()) << damage;
        EXPECT_TRUE(standin::DeleteTransaction(id, TVIEW_PAYCHECK).Succeeded()) << damage;
        EXPECT_THAT(AllRows(), IsEmpty()) << damage;
        EXPECT_FALSE(MasterExists(id, TVIEW_PAYCHECK));
    }
}

TEST(SourceTargIsVoid, NeedsAllThreeSigns) {
    const TargetData voided{.amount = "0"_usd, .cleared = ClearedState::Cleared, .memo = "VOID: lost"};
    EXPECT_TRUE(SourceTargIsVoid(TargType(voided)));
    EXPECT_FALSE(
        SourceTargIsVoid(TargType({.amount = "-1"_usd, .cleared = voided.cleared, .memo = voided.memo})));
    EXPECT_FALSE(SourceTargIsVoid(TargType({.memo = voided.memo})));
    EXPECT_FALSE(SourceTargIsVoid(TargType({.cleared = voided.cleared, .memo = "Not VOID:"})));
}

}  // namespace
