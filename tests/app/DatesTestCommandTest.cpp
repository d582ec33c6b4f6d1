/*
 * Puts a case file in a temporary folder, runs velhost's dates-test there, and checks the exit
 * code, the pass or fail lines on the output and the log written beside the cases.
 */
#include "support/Process.h"
#include "support/ProjectPaths.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

class DatesTestCommand : public testing::Test {
protected:
    // The command finds the cases by their name in the folder, so a test that skips this helper
    // runs with no case file.
    ProcessResult RunCases(const std::string& cases) {
        home.Write("LiabDateCalc.ini", cases);
        return RunVelhost(home, {"dates-test"});
    }

    TempFolder home;
    const std::string example = ReadFile(SourcePath("examples/LiabDateCalc.ini"));
};

TEST_F(DatesTestCommand, PassesTheExampleOfEverySchedule) {
    const ProcessResult result = RunCases(example);

    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The output has one line for each case, so this number changes with the cases of the example.
    EXPECT_EQ(std::ranges::count(result.out, '\n'), 9);
    EXPECT_THAT(result.err, HasSubstr(home.Path("LiabDateCalc.log")));
    // The time of the run varies, so only its shape is matched. The case's own 6/17/2024 is
    // matched by the calculated 06/17/2024: dates are compared, not their text.
    EXPECT_THAT(
        home.Read("LiabDateCalc.log"),
        AllOf(HasSubstr("; Cases for"), ContainsRegex("datetime=[0-9/]{10} [0-9:]{8}\nalltestspassed=yes"),
              HasSubstr("paymentdue=6/17/2024\nVelpaymentdue=06/17/2024\nVelaccrualstart=05/01/2024\n"
                        "Velaccrualend=05/31/2024\nVeltest=pass\n")));
}

TEST_F(DatesTestCommand, FailsAWrongExpectation) {
    // June 15, 2024 is a Saturday, and the log above has Monday the 17th for the same accrual
    // month. One wrong case after the passing ones is enough for exit code 1.
    const ProcessResult result =
        RunCases(example +
                 "[Unmoved]\r\nPaymentSchedule = 2\r\ntxndate=5/20/2024\r\n"
                 "accrualstart=5/1/2024\r\naccrualend=5/31/2024\r\npaymentdue=6/15/2024\r\n");

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.out, HasSubstr("fail  Unmoved"));
    EXPECT_THAT(home.Read("LiabDateCalc.log"),
                AllOf(HasSubstr("Veltest=fail"), HasSubstr("alltestspassed=no")));
}

TEST_F(DatesTestCommand, ComparesAnUnknownScheduleWithNullDatesAndNeedsNoRunInfo) {
    // Nothing expects no dates and gets none, so it passes; Something expects a due date without
    // naming a schedule, so it fails.
    const ProcessResult result =
        RunCases("[Nothing]\npaymentschedule=10\n[Something]\npaymentdue=1/1/2024\n");

    EXPECT_EQ(result.out, "pass  Nothing\nfail  Something\n");
    EXPECT_THAT(home.Read("LiabDateCalc.log"), Not(HasSubstr("alltestspassed")));
}

TEST_F(DatesTestCommand, WarnsWithoutCases) {
    const ProcessResult result = RunVelhost(home, {"dates-test"});

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "Warning: There is nothing to test: " + home.Path("LiabDateCalc.ini") + " does not exist.\n");
    EXPECT_FALSE(home.Has("LiabDateCalc.log"));
}

}  // namespace
