/*
 * Runs velhost's show and open commands on a small sample company and checks what they print and
 * how they exit. Each test gets a company of its own, made in a temporary folder by the fixture.
 */
#include "support/Process.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class ServiceCommands : public testing::Test {
protected:
    // The home member is constructed before this body runs, so the folder is there for the new
    // company.
    ServiceCommands() { RunVelhost(home, {"new", "--employees", "2", "--years", "1"}); }

    TempFolder home;
};

TEST_F(ServiceCommands, ShowTheSampleCompanysSubscriptionAndWebPage) {
    EXPECT_THAT(
        RunVelhost(home, {"show", "subscription"}).out,
        AllOf(HasSubstr("OK  Your payroll subscription is active."), HasSubstr("OK  Direct deposit")));
    EXPECT_THAT(RunVelhost(home, {"show", "web"}).out,
                HasSubstr("https://payroll.velquin.example/center/payEmployees_en.html?&DDStatus=enable"));
    // The log is read after both pages were shown, so it covers the resources of each.
    EXPECT_THAT(home.Read("velhost.log"), Not(HasSubstr("Missing resource")));
}

TEST_F(ServiceCommands, OpenAUrlOrRefuseItInOneLine) {
    const ProcessResult delayed = RunVelhost(home, {"open", "velw:pay_svc_dashboard_payroll_setup"});
    EXPECT_EQ(delayed.exitCode, 0);
    // The notice goes to the error stream although the command succeeds; the exit code tells it
    // from the warnings below.
    EXPECT_EQ(delayed.err, "Velquin would open the payroll setup interview.\n");

    const ProcessResult unknown = RunVelhost(home, {"open", "velw:nothing"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err, "Warning: There is no command \"velw:nothing\".\n");

    // Here the command is known and its argument is at fault, which still exits with 1.
    const ProcessResult unopened =
        RunVelhost(home, {"open", "velw:open_from_windows_shell?path=/no/such.pdf"});
    EXPECT_EQ(unopened.exitCode, 1);
    EXPECT_EQ(unopened.err, "Warning: Velquin could not open \"/no/such.pdf\". An error occurred.\n");
}

}  // namespace
