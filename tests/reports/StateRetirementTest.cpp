/*
 * Records paychecks with savings lines and checks what StateReportFactory totals from them for a
 * state's retirement report. A test pays employees, generates the report for a date range, then
 * reads a row back through the id of an employee's first savings line. Begin and End open and
 * close a report's calculator, and generating fails without one. The fixture keeps California's
 * open around each test, so a test that closes it must open it again.
 */
#include "support/PayrollTest.h"

#include <tamsel/reports.h>

namespace {

using standin::AddElement;
using testing::ElementsAre;

constexpr auto kCalifornia = ReportType{427};
constexpr auto kOregon = ReportType{425};

class StateRetirement : public PayrollTest {
protected:
    // The items and the second employee below are members, so they already exist when the report
    // is opened here.
    StateRetirement() { StateReportFactory::Begin(kCalifornia); }
    ~StateRetirement() override { StateReportFactory::End(kCalifornia); }

    // The state code is what ties a deduction to a state's report; the name plays no part in the
    // totals.
    static RecordNumber AddSavings(const char* name, const char* code) {
        return AddItem(name, {.type = PayItemType::Deduction, .stateCode = code});
    }

    // The id of the paycheck's first line of savings, if it has one.
    TransPtrType Pay(DateType32 date, RecordNumber person, Lines savings) const {
        // Savings are passed as negative amounts, since they are taken from the pay. MakePaycheck
        // fills in an employee, whom the next line replaces.
        standin::Paycheck paycheck = MakePaycheck(date, {{salary, "1000"_usd}});
        paycheck.employee = person;
        for (const standin::ItemLine& line : savings) paycheck.lines.push_back(line);
        return Record(paycheck);
    }

    TransPtrType Record(const standin::Paycheck& paycheck) const {
        const TransPtrType id = standin::Record(paycheck);
        // The salary item has no state code, so it is passed over. MIN picks the lowest line id,
        // which is the key that the report gives to the employee's row.
        const std::string first =
            Sql("SELECT MIN(target_id) FROM es_paycheck_lineitem JOIN payroll_item USING "
                "(payroll_item_id) WHERE state_code <> '' AND transaction_id = " +
                std::to_string(id))
                .at(0);
        // MIN over no lines is NULL and arrives as empty text, so a paycheck without savings gives
        // 0.
        return first.empty() ? 0 : std::stoul(first);
    }

    // Joins first name, last name, account number and amount with single spaces. An empty part
    // still leaves its space: "Ada Moss  65.00" has no account number, and a key without a row
    // gives three spaces and "0.00".
    static std::string RowOf(TransPtrType key, ReportType report = kCalifornia) {
        std::string row(StateReportFactory::GetFirstName(key, report).View());
        row += " " + std::string(StateReportFactory::GetLastName(key, report).View());
        row += " " + std::string(StateReportFactory::GetAccountNum(key, report).View());
        return row + " " +
               std::string(Money2Str(StateReportFactory::GetPayrollItemAmount(key, report)).View());
    }

    const RecordNumber calSavers = AddSavings("CalSavers", "CALSAV");
    // California's report counts this second code together with the first.
    const RecordNumber olderCode = AddSavings("CalSavers (old)", "CASAV");
    const RecordNumber other =
        AddElement<CName>(
            "Bo Lind",
            {.type = NameType::Employee, .accountNumber = "E-2", .firstName = "Bo", .lastName = "Lind"})
            .GetRecNum();
};

TEST_F(StateRetirement, TotalsWhatEachEmployeeSavedUnderEitherCode) {
    // Within May, Ada saves 30 and 5, then 30 more: 65. The 99 of March lies outside the range,
    // and the paycheck without savings adds nothing to Bo's 12.50.
    const TransPtrType ada =
        Pay("2024-05-03"_date, employee, {{calSavers, "-30"_usd}, {olderCode, "-5"_usd}});
    Pay("2024-05-17"_date, employee, {{calSavers, "-30"_usd}});
    Pay("2024-03-01"_date, employee, {{calSavers, "-99"_usd}});
    const TransPtrType bo = Pay("2024-05-17"_date, other, {{calSavers, "-12.50"_usd}});
    Pay("2024-05-17"_date, other, {});

    ASSERT_TRUE(
        StateReportFactory::GenerateStateRetirementReport("2024-05-01"_date, "2024-05-31"_date, kCalifornia));
    EXPECT_EQ(RowOf(ada), "Ada Moss  65.00");
    EXPECT_EQ(RowOf(bo), "Bo Lind E-2 12.50");
    // The row is filed under the first line's id, so the id after it finds nothing, although the
    // same paycheck has a second savings line.
    EXPECT_EQ(RowOf(ada + 1), "   0.00");
    // Goes back from the line's id to the id of its paycheck, because isValidTarget takes both.
    const TransPtrType paycheck = TargType(ada, TVIEW_PAYCHECK).GetTransRecNum();
    EXPECT_TRUE(StateReportFactory::isValidTarget(paycheck, ada, kCalifornia));
    EXPECT_FALSE(StateReportFactory::isValidTarget(paycheck, ada + 1, kCalifornia));
    // The same pair is refused for Oregon, whose report is not open here.
    EXPECT_FALSE(StateReportFactory::isValidTarget(paycheck, ada, kOregon));

    // Generating again replaces the earlier totals: 65 and the 99 of March make 164, where adding
    // to the old result would give 229.
    ASSERT_TRUE(StateReportFactory::GenerateStateRetirementReport(NullDate(), NullDate(), kCalifornia));
    EXPECT_EQ(RowOf(ada), "Ada Moss  164.00") << "Without dates, every day counts";
}

// An item replaced by a new one of the same code, and hidden, still carries what was saved on it.
TEST_F(StateRetirement, EveryItemOfACodeCountsHiddenOrNot) {
    // The code is in lower case on purpose: it must count as the same code.
    const RecordNumber second = AddSavings("CalSavers (second)", "calsav");
    const TransPtrType ada = Pay("2024-05-03"_date, employee, {{calSavers, "-30"_usd}, {second, "-7"_usd}});
    Pay("2024-05-17"_date, employee, {{second, "-8"_usd}});
    // The item is hidden after the paychecks are recorded. Its 30 stays in the total, with 7 and 8
    // from the second item: 45.
    CPayItem old(calSavers);
    old.SetIsHidden(true);
    standin::SaveOrThrow(old);

    ASSERT_TRUE(
        StateReportFactory::GenerateStateRetirementReport("2024-05-01"_date, "2024-05-31"_date, kCalifornia));
    EXPECT_EQ(RowOf(ada), "Ada Moss  45.00");
}

TEST_F(StateRetirement, ARefundLowersTheContribution) {
    const TransPtrType ada = Pay("2024-05-03"_date, employee, {{calSavers, "-30"_usd}});
    // A positive line gives money back: 30 saved less 80 returned is -50. The total may go below
    // zero and is not cut off there.
    Pay("2024-05-17"_date, employee, {{calSavers, "80"_usd}});
    // A refund with no savings before it still makes a row, at -25.
    const TransPtrType bo = Pay("2024-05-17"_date, other, {{calSavers, "25"_usd}});

    ASSERT_TRUE(
        StateReportFactory::GenerateStateRetirementReport("2024-05-01"_date, "2024-05-31"_date, kCalifornia));
    EXPECT_EQ(RowOf(ada), "Ada Moss  -50.00");
    EXPECT_EQ(RowOf(bo), "Bo Lind E-2 -25.00");
}

TEST_F(StateRetirement, APaycheckCountsInTheRangeOfItsDateWhateverPeriodItPays) {
    // The period lies wholly in April and the paycheck is dated 2 May, so the two reports below
    // can tell which of the dates counts.
    standin::Paycheck late = MakePaycheck("2024-05-02"_date, {{salary, "1000"_usd}, {calSavers, "-40"_usd}});
    late.periodBegin = "2024-04-01"_date;
    late.periodEnd = "2024-04-30"_date;
    const TransPtrType key = Record(late);

    ASSERT_TRUE(
        StateReportFactory::GenerateStateRetirementReport("2024-04-01"_date, "2024-04-30"_date, kCalifornia));
    // No row in April, although the whole pay period falls there.
    EXPECT_EQ(RowOf(key), "   0.00");
    ASSERT_TRUE(
        StateReportFactory::GenerateStateRetirementReport("2024-05-01"_date, "2024-05-31"_date, kCalifornia));
    EXPECT_EQ(RowOf(key), "Ada Moss  40.00");
}

TEST_F(StateRetirement, AnEmployeeMadeInactiveStillCountsForWhatHeSaved) {
    const TransPtrType bo = Pay("2024-05-17"_date, other, {{calSavers, "-12.50"_usd}});
    // Hidden after being paid. The row must keep his name and account number as well as the
    // amount.
    CName hidden(other);
    hidden.SetIsHidden(true);
    standin::SaveOrThrow(hidden);

    ASSERT_TRUE(
        StateReportFactory::GenerateStateRetirementReport("2024-05-01"_date, "2024-05-31"_date, kCalifornia));
    EXPECT_EQ(RowOf(bo), "Bo Lind E-2 12.50");
}

TEST_F(StateRetirement, AStateWithoutItsItemHasNoRows) {
    // The fixture opens California alone, so this test opens Oregon and closes it again at its
    // end.
    StateReportFactory::Begin(kOregon);
    const TransPtrType ada = Pay("2024-05-03"_date, employee, {{calSavers, "-30"_usd}});
    // Success with no rows differs from failure: generating returns true because the report is
    // open, even though no item has its code.
    EXPECT_TRUE(
        StateReportFactory::GenerateStateRetirementReport("2024-05-01"_date, "2024-05-31"_date, kOregon));
    EXPECT_EQ(RowOf(ada, kOregon), "   0.00");
    StateReportFactory::End(kOregon);
}

TEST_F(StateRetirement, OnlyOpenStateRetirementReportsHaveACalculator) {
    // Begin makes no calculator for these ids, so generating returns false instead of giving an
    // empty report.
    for (const int id : {424, 428, 433, 483}) {
        StateReportFactory::Begin(ReportType{id});
        EXPECT_EQ(StateReportFactory::getId(ReportType{id}), nullptr) << id;
        EXPECT_FALSE(
            StateReportFactory::GenerateStateRetirementReport(NullDate(), NullDate(), ReportType{id}));
    }
    StateRetirementCalcHelper* calculator = StateReportFactory::getId(kCalifornia);
    ASSERT_NE(calculator, nullptr);
    // Opens are counted. With the fixture's own Begin this makes two, so one End leaves the same
    // calculator in place.
    StateReportFactory::Begin(kCalifornia);
    StateReportFactory::End(kCalifornia);
    EXPECT_EQ(StateReportFactory::getId(kCalifornia), calculator);
    // Closing a report that was not opened must not use up one of California's opens.
    StateReportFactory::End(kOregon);
    // The second End matches the fixture's Begin and brings the count to zero, which removes the
    // calculator.
    StateReportFactory::End(kCalifornia);
    EXPECT_EQ(StateReportFactory::getId(kCalifornia), nullptr);
    EXPECT_FALSE(StateReportFactory::GenerateStateRetirementReport(NullDate(), NullDate(), kCalifornia));
    // Gives the fixture's destructor an open report to close.
    StateReportFactory::Begin(kCalifornia);
}

TEST_F(StateRetirement, FilteringForTheStateIsAUsageEvent) {
    StateReportFactory::TrackStateTypeDetails("Filters", kCalifornia);
    // No event may come from this id: the list expected below has exactly one entry.
    StateReportFactory::TrackStateTypeDetails("Filters", ReportType{430});
    // The event repeats the id of the company file, so it is read from the database to build the
    // expected text.
    const std::string guid = Sql("SELECT file_guid FROM preferences").at(0);
    ASSERT_THAT(guid, testing::SizeIs(32));
    // The match stops at "SessionID=", leaving the value after it unchecked.
    EXPECT_THAT(log.Texts(),
                ElementsAre(testing::StartsWith(
                    "Usage event 238: Event=PAYROLL_STATEMANDATERETIREMENT,UserAction=FILTERREPORT_STATE,"
                    "AccessPoint=Filters,PARAMS=REALMID=NoRealm;PSID=;GUID=" +
                    guid + ";STATETYPE=CALSAV,SessionID=")));
}

}  // namespace
