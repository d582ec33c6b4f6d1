/*
 * Runs payroll commands by their URL, as the host does, and checks the returned number together
 * with what the user gets to see. Run turns the text into a command with arguments and executes
 * it; notices, warnings and reports are collected in user. The last two tests call PayrollCenter
 * directly, for the synchronisation that needs the payroll lock and for the stored switch that
 * enables web content.
 */
#include "support/CompanyTest.h"
#include "support/OtherUser.h"

#include <tamsel/frame/VelPLock.h>
#include <tamsel/payrollcenter/PayrollCenter.h>

#include <standin/forms/AppMessages.h>
#include <standin/forms/Commands.h>
#include <standin/forms/FormScript.h>
#include <standin/payroll/Subscription.h>
#include <velquin/forms/ExecuteCommand.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class PayrollCenterCommands : public CompanyTest {
protected:
    static std::int32_t Run(const std::string& url) { return ExecuteCommand(CCommandAndArgs(url.c_str())); }
};

TEST_F(PayrollCenterCommands, DispatchTheHostsPayrollCommands) {
    // Five commands return 0 but three notices follow: the number 927 and the missing command are
    // accepted without a message, so 0 does not prove that something was opened.
    for (const char* url :
         {"velw:pay_employees_termcheck", "velw:CallVelsPayDoCommand?command=deposit_a_tax_refund",
          "velw:CallVelsPayDoCommand?command=Create_Custom_Payments", "velw:CallVelsPayDoCommand?command=927",
          "velw:CallVelsPayDoCommand"})
        EXPECT_EQ(Run(url), 0);

    EXPECT_THAT(user.notices, ElementsAre(HasSubstr("termination check"), HasSubstr("tax refund"),
                                          HasSubstr("custom liability payments")));
}

TEST_F(PayrollCenterCommands, OpenAFileOrSayThatTheyCannot) {
    home.Write("form 941.pdf", "");
    const std::string open = "velw:open_from_windows_shell";

    // The path arrives percent-encoded, and %20 has to become the space in the file's name.
    EXPECT_EQ(Run(open + "?path=" + home.Path("form%20941.pdf")), 0);
    EXPECT_EQ(Run(open), VelCommand::kFailed);
    // Decoding happens once: %25 becomes a percent sign and leaves "%2;touch" in the path, as the
    // warning shows. Decoding again would alter the name, and the text after the semicolon must
    // not run as a command, which would create the file "ran".
    EXPECT_EQ(Run(open + "?path=%252;touch " + home.Path("ran")), VelCommand::kFailed);

    EXPECT_THAT(user.notices, ElementsAre("Velquin would open " + home.Path("form 941.pdf") + "."));
    EXPECT_THAT(user.warnings,
                ElementsAre("Velquin could not open \"\". An error occurred.", HasSubstr("\"%2;touch ")));
    EXPECT_FALSE(home.Has("ran"));
}

TEST_F(PayrollCenterCommands, OpenTheNextDayPayrollWindow) {
    const standin::FormScript script(
        [](const standin::FormDriver& window) { EXPECT_EQ(window.Title(), "Next-day payroll"); });

    EXPECT_EQ(Run("velw:next_day_payroll"), 51);
    EXPECT_EQ(script.WindowCount(), 1);
}

TEST_F(PayrollCenterCommands, OpenTheirReports) {
    EXPECT_EQ(Run("velw:ShowPayrollSummaryReportCommand"), 0);
    EXPECT_EQ(Run("velw:ShowPayrollDetailViewReportCommand"), 0);
    // The reports are looked at after the waiting messages have run, not straight after the
    // commands return.
    standin::ProcessAppMessages();

    ASSERT_THAT(user.reports, SizeIs(2));
    EXPECT_THAT(user.reports[0].header.at(0).c_str(), HasSubstr("Payroll Summary"));
    EXPECT_THAT(user.reports[1].header.at(0).c_str(), HasSubstr("Payroll Detail Review"));
}

TEST_F(PayrollCenterCommands, SynchroniseOnlyUnderThePayrollLock) {
    int runs = 0;
    // Stands in for the real synchronisation and counts how often it is reached.
    standin::InstallCommand("velw:fileandpay_sync", "",
                            [&](const CArguments& /*arguments*/) { return ++runs; });

    PayrollCenter::SyncFileAndPay();
    EXPECT_EQ(runs, 1);

    // Declared before the other user, whose function refers to it, so that it outlives that user.
    VelPLock othersLock;
    const OtherUser other(host, [&] { othersLock.LockFeature(nullptr, false); });
    host.Perform(PayrollCenter::SyncFileAndPay);
    EXPECT_EQ(runs, 1);
    // Being refused the lock gives exactly one message, whether it comes as a warning or as a
    // notice.
    EXPECT_EQ(user.warnings.size() + user.notices.size(), 1);
}

TEST_F(PayrollCenterCommands, WebContentIsEnabledByTheLetterYAlone) {
    EXPECT_FALSE(PayrollCenter::IsWebMarketingContentEnabled());
    EXPECT_EQ(PayrollCenter::GetWebMarketingContentUriFromPaystat(), "");
    // The whole value is compared, in either case: "yes" begins with the right letter and still
    // leaves the content off.
    for (const auto& [value, enabled] : {std::pair{"y", true}, {"Y", true}, {"yes", false}, {"1", false}}) {
        standin::SavePayrollStatusValue("PayrollCenterRevamp", "WebMarketingContentEnabled", value);
        EXPECT_EQ(PayrollCenter::IsWebMarketingContentEnabled(), enabled) << value;
    }
}

}  // namespace
