/*
 * Runs velhost's self-test command on a new company, then reads the database directly to see that
 * the run left nothing there.
 */
#include "support/CompanyTest.h"
#include "support/Process.h"

#include <gmock/gmock.h>

namespace {

TEST(SelfTestCommand, RunsTheLibrarysSelfTestsAndLeavesNoTestBlobBehind) {
    const TempFolder home;
    RunVelhost(home, {"new", "--employees", "2", "--years", "1"});

    const ProcessResult result = RunVelhost(home, {"self-test"});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "pass  Blob storage\npass  File-and-pay conversions\npass  Liability payment texts\n");
    // The self-test works on the real company file, so its blob must be gone afterwards.
    EXPECT_THAT(RunSql(home.Path("company.db"), "SELECT COUNT(*) FROM named_blob WHERE name = 'testblob'"),
                testing::ElementsAre("0"));
}

}  // namespace
