/*
 * Runs the velhost command on a company with one known paycheck and compares its output, error
 * text and exit code with fixed expectations. The fixture records the paycheck through the library
 * and closes the company file; the tests then start velhost on the same folder. A fixed --today
 * keeps default ranges and printed dates the same on whatever day the tests run.
 */
#include "support/PayrollTest.h"
#include "support/Process.h"
#include "support/Reports.h"

#include <standin/company/CompanyFile.h>

#include <sstream>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ReportCommand : public PayrollTest {
protected:
    ReportCommand() {
        // The figures of report 105 below rest on this paycheck: the 2,200.00 withheld is the
        // whole balance owed.
        RecordPaycheck("2024-05-17"_date, {{salary, "20000"_usd}, {withholding, "-2200"_usd}});
        standin::CloseCompanyFile();
    }

    ProcessResult Velhost(std::vector<std::string> words) const {
        words.insert(words.begin(), {"--today", "2024-06-10"});
        return RunVelhost(home, words);
    }
};

TEST_F(ReportCommand, ListsEveryReportIdFirst) {
    const std::string list = Velhost({"report"}).out;
    std::vector<ReportType> listed;
    std::istringstream lines(list);
    // std::stoi stops at the first character that is no digit, so "104  Payroll Summary" gives
    // 104. A line that begins with no number throws and fails the test.
    for (std::string line; std::getline(lines, line);)
        listed.push_back(static_cast<ReportType>(std::stoi(line)));
    EXPECT_THAT(listed, testing::ElementsAreArray(TitledReports()));
    EXPECT_THAT(list, StartsWith("104  Payroll Summary\n"));
    EXPECT_THAT(list, HasSubstr("\n427  California Retirement Savings\n"));
}

TEST_F(ReportCommand, PrintsATableOrCsv) {
    EXPECT_THAT(Velhost({"report", "105"}).out,
                testing::EndsWith("Payroll Liability Balances (report 105)\n"
                                  "01/01/2024 - 05/31/2024, by the payroll paid for\n"
                                  "Prepared on 06/10/2024\n"
                                  "\n"
                                  "Row                          Amount\n"
                                  "-------------------------  --------\n"
                                  "Payroll Liabilities\n"
                                  "  Federal Withholding      2,200.00\n"
                                  "Total Payroll Liabilities  2,200.00\n"));
    // The range ends on the payday itself and still counts it. CSV drops the thousands separator,
    // and the heading row keeps an empty amount.
    EXPECT_EQ(
        Velhost({"--csv", "report", "105", "--to", "2024-05-17"}).out,
        "Row,Amount\nPayroll Liabilities,\nFederal Withholding,2200.00\nTotal Payroll Liabilities,2200.00\n");
    // From the day after the payday nothing is owed: the withholding row goes, but the total
    // stays, as 0.00.
    EXPECT_EQ(Velhost({"--csv", "report", "105", "--from", "2024-05-18"}).out,
              "Row,Amount\nPayroll Liabilities,\nTotal Payroll Liabilities,0.00\n");
    EXPECT_THAT(Velhost({"--csv", "open", "velw:item_employeepaydates"}).out,
                HasSubstr("\n05/17/2024,,Ada Moss,"));
}

TEST_F(ReportCommand, RefusesInOneLine) {
    home.Write("switches.ini", "[remote]\nenablePayrollPayChangeReport=0\nenableStateRetirementReport=0\n");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"report", "430"}, "There is no report 430."},
        {{"report", "424"}, "Report 424 is switched off: PayChange reports are not enabled."},
        {{"report", "427"}, "Report 427 is switched off: State Retirement reports are not enabled."},
        {{"report", "104", "--from", "2024-05-02", "--to", "2024-05-01"},
         "The range ends on 2024-05-01, before it begins on 2024-05-02."},
    };
    for (const auto& [words, reason] : cases) {
        const ProcessResult result = Velhost(words);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "velhost: " + reason + "\n");
    }
}

TEST_F(ReportCommand, ADateIsYearMonthAndDayInFull) {
    // In turn: a two-digit year, no padding at all, an unpadded month, a fifth year digit, a
    // trailing blank and another separator. These exit with 2, where the refusals above exit with
    // 1.
    for (const char* date : {"26-01-01", "1-1-1", "2024-5-17", "02024-05-17", "2024-05-17 ", "2024/05/17"}) {
        const ProcessResult result = Velhost({"report", "104", "--from", date});
        EXPECT_EQ(result.exitCode, 2) << date;
        EXPECT_EQ(result.err,
                  std::string("velhost: --from: '") + date + "' is not a date of the form YYYY-MM-DD\n");
    }
    EXPECT_EQ(Velhost({"report", "104", "--from", "0001-01-01"}).exitCode, 0);
}

// The rates of a pay change row have one form in each column: in CSV, without thousands separators.
TEST_F(ReportCommand, PrintsEveryFigureOfACsvRowInOneForm) {
    // The fixture has closed the company, so it is opened again for two more paychecks and closed
    // before velhost runs.
    standin::OpenCompanyFile(home.Path("company.db"));
    for (const auto& [date, pay] :
         {std::pair("2024-05-31"_date, "21000"_usd), std::pair("2024-06-14"_date, "1500"_usd)}) {
        standin::Paycheck paycheck = MakePaycheck(date, {{.item = salary, .amount = pay, .rate = pay}});
        standin::Record(paycheck);
    }
    standin::CloseCompanyFile();

    const std::string csv =
        Velhost({"--csv", "report", "424", "--from", "2024-05-18", "--to", "2024-06-30"}).out;
    // The rates appear as 26 pays a year: 21,000 x 26 = 546,000 and 1,500 x 26 = 39,000. The
    // change is -507,000 / 546,000 = -92.86%.
    EXPECT_THAT(csv, HasSubstr(",546000.00,-,"));
    EXPECT_THAT(csv, HasSubstr(",546000.00,39000.00,-92.86%,"));
}

}  // namespace
