// The payroll detail review works out each tax again from its wage base and rate, when the switch asks for
// it.

#include "support/PayrollTest.h"
#include "support/Reports.h"

#include <tamsel/reports.h>

using testing::Contains;

namespace {

using CalculatedTax = PayrollTest;

TEST_F(CalculatedTax, IsTheWageBaseTimesTheRateBesideWhatWasWithheld) {
    home.Write("switches.ini", "[Payroll]\nDisplayCalcPayrollTax=1\n");
    standin::Paycheck paycheck = MakePaycheck("2024-05-17"_date, {{salary, "1000"_usd}});
    paycheck.lines.push_back({.item = withholding,
                              .amount = "-60"_usd,
                              .wageBase = "1000"_usd,
                              .percentageRate = BalType::Compose(62, 1)});
    standin::Record(paycheck);

    const standin::ReportTable review =
        RunReport(ReportType::PayrollDetailReview, {"2024-05-01"_date, "2024-05-31"_date});
    EXPECT_THAT(RowTexts(review, {"Tax Rate", "Wage Base", "Effective Rate", "Amount", "Calculated Tax",
                                  "Difference"}),
                Contains("6.20%|1,000.00|6.00%|-60.00|-62.00|2.00"));
}

}  // namespace
