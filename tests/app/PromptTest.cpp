#include "app/Prompt.h"
#include "app/commands/Commands.h"
#include "app/panes/Overview.h"
#include "support/CompanyTest.h"
#include "support/Process.h"
#include "support/SamplePane.h"

#include <standin/company/Lists.h>
#include <standin/forms/Commands.h>
#include <standin/forms/FormScript.h>
#include <standin/forms/LayoutResources.h>
#include <velquin/forms/FOBinder.h>
#include <velquin/forms/FOEdit.h>
#include <velquin/forms/FormWin.h>

#include <cstdlib>
#include <sstream>

namespace velhost {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class PromptTest : public CompanyTest {
protected:
    static ProcessResult Printed(const std::function<void()>& work) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        work();
        return {.out = testing::internal::GetCapturedStdout(), .err = testing::internal::GetCapturedStderr()};
    }

    ProcessResult Type(const std::string& lines) {
        std::istringstream input(lines);
        return Printed([&] { PromptInPayrollCentre(host, AllCommands(), input); });
    }

    const PaneKind bills = PaneOf<BillPane>({"bills", InOverview::StatusAndList});
};

TEST_F(PromptTest, PrintsThePaneAsEachActionLeavesIt) {
    EXPECT_THAT(Printed([&] { PrintOverview(host, {bills}); }).out,
                testing::StartsWith("Bills: OVERDUE\n\nBills\n"));
    EXPECT_THAT(Type("sort pay\n  cell 2 1 \n\nclick PAY\nmenu\nquit\nsort 2\n").out, EndsWith(R"(
Bills

 #       Date        Status      Payee ^    Amount
--  ---  ----------  ----------  -------  --------
 1  [ ]  03/01/2024  Done        Abel       300.00
>2  [x]  01/02/2024  !! Overdue  baker       90.00
 3  [ ]  12/09/2023  ! To Print  Cook     1,200.00

Paid: baker
[Pay]  [More (menu)]
More
  Forget this bill
)"));
}

TEST_F(PromptTest, AnswersAMistakeWithOneLineAndGoesOn) {
    EXPECT_THAT(Type("select 1\n").err, HasSubstr("> show a pane first\n"));
    host.ShowPane(bills);
    const std::pair<std::string, std::string> mistakes[] = {
        {"cell 4 1", "there is no row 4: the list has 3"},
        {"cell 1 6", "there is no column 6: the list has 5"},
        {"select x", "'x' is not the number of a row"},
        {"sort", "type sort COLUMN"},
        {"tab Paid", "there is no tab 'Paid'"},
        {"menu forget", "'Forget this bill' is not available now"},
        {"dance", "there is no command 'dance'; type help"},
        {"show", "PANE is required"},
    };
    for (const auto& [line, complaint] : mistakes) {
        const ProcessResult result = Type(line + "\n");
        EXPECT_THAT(result.err, HasSubstr("velhost> " + complaint + "\nvelhost> "));
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(PromptTest, TheSupportToolLeavesTheServiceCredentialsToTheCommandsAfterIt) {
    for (const auto& [variable, value] : kGatewayCredentials) setenv(variable, value, 1);
    // There is no tool in the start-up folder; the tool would go without the credentials.
    Type("tax-form-debug\n");
    for (const auto& [variable, value] : kGatewayCredentials) {
        const char* kept = std::getenv(variable);
        EXPECT_STREQ(kept, value) << variable;
    }
}

TEST_F(PromptTest, ACommandThatFailsWithoutAReasonIsNamed) {
    standin::InstallCommand("velw:quiet_failure", "Fails and says nothing",
                            [](const CArguments&) { return VelCommand::kFailed; });
    EXPECT_THAT(Type("open velw:quiet_failure\n").err,
                HasSubstr("velhost> velw:quiet_failure failed, and said nothing of why\n"));
}

TEST_F(PromptTest, WorksAWindowUntilItCloses) {
    standin::AddLayouts(R"([payroll.form.9]
        objects = [{ id = 1, kind = "account", label = "Bank" }, { id = 51, kind = "button", text = "OK" }])");
    standin::AddElement<CAccnt>("Checking");
    standin::AddElement<CAccnt>("Savings");
    standin::AddElement<CAccnt>("Pesos", {.isForeignCurrency = true});
    standin::AddElement<CAccnt>("Rent", {.type = AccountType::Expense});
    struct Choice {
        const CAccnt& Get() const { return account; }
        HRESULT Set(const CAccnt& value, CBFunctor0 /*completion*/) { return account = value, S_OK; }
        CAccnt account;
    } choice;
    FOBinder<CAccnt> binder({&choice, &Choice::Set}, {&choice, &Choice::Get});

    std::istringstream input("choose\nchoose sav\nclick ok\nchoose check\n");
    const standin::FormScript script([&](const auto& window) { PromptInWindow(window, input); });
    const auto open = [&] {
        EXPECT_EQ(FormWinCreate(GetVelPInstance(), 9, nullptr, {.layout = {.bindings = {{1, &binder}}}}),
                  kOkButton);
    };
    EXPECT_EQ(Printed(open).out, "Bank: \n[OK]\n  Checking\n  Savings\nBank: Savings\n[OK]\n");
    EXPECT_EQ(choice.account.GetName(), "Savings");
}

TEST(ShowCommandTest, AnUnknownPaneIsBadUsage) {
    const ProcessResult result = RunVelhost(TempFolder(), {"show", "nonsense"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, testing::MatchesRegex("velhost: there is no pane 'nonsense'[^\n]*\n"));
}

}  // namespace
}  // namespace velhost
