#include "app/Console.h"
#include "app/FormPrinter.h"
#include "app/commands/Commands.h"

#include <tamsel/diagnostics/PayrollDataSync.h>
#include <tamsel/diagnostics/PayrollDataSyncForm.h>

#include <standin/company/CompanyFile.h>
#include <standin/company/ExclusiveWrites.h>
#include <standin/forms/AppMessages.h>
#include <standin/forms/FormScript.h>
#include <standin/forms/User.h>
#include <standin/payroll/Restrictions.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/FormWin.h>
#include <velquin/payroll/Restrictions.h>

#include <algorithm>
#include <optional>

namespace velhost {
namespace {

using standin::FormDriver;

constexpr FormObjId kFixButton = PayrollDataSync::PayrollDataSyncForm::kFixButton;
constexpr FormObjId kStatus = PayrollDataSync::PayrollDataSyncForm::kStatus;
/// The tool's status once it has removed transactions whose report it could not write.
constexpr Util::TextId kRemovedWithoutReport{11250, 11};

/// What a person at the tool does: reads the information, looks for damaged transactions and, if asked
/// to, removes them. The status line changes only when a search or a removal has run.
class RepairSteps {
public:
    RepairSteps(bool fix, bool csv) : m_fix(fix), m_csv(csv) {}

    void operator()(const FormDriver& window) {
        if (!m_csv)
            for (const std::string& line : TextLines(window)) PrintConsoleMessage(line);
        window.SelectTab("Damaged");
        const std::string before = window.Text(kStatus);
        window.Click("Find");
        if (window.Text(kStatus) == before) return Fail(window, "the search for damaged transactions failed");
        Show(window);
        if (m_fix && window.IsEnabled(kFixButton)) Fix(window);
        if (window.IsOpen()) window.Click(kCancelButton);
    }

    /// Empty when every step went as it should.
    const std::string& Problem() const { return m_problem; }

private:
    void Fix(const FormDriver& window) {
        if (!standin::TheUser().Confirm("Remove these damaged transactions?"))
            return Fail(window, "nothing was removed");
        window.Click("Fix");
        if (!AllRemoved(window)) return Fail(window, "the damaged transactions could not be removed");
        Show(window);
        // The removal is done, but the record of what it removed is not: the job is not whole.
        if (window.Text(kStatus) == Util::LoadText(GetVelPInstance(), kRemovedWithoutReport).View())
            m_problem = "the damaged transactions were removed, but their report could not be written";
    }

    static bool AllRemoved(const FormDriver& window) {
        const std::vector<std::string> states = window.List().ColumnTexts(window.ColumnNamed("Status"));
        return std::ranges::all_of(states, [](const std::string& state) { return state == "DELETED"; });
    }

    void Show(const FormDriver& window) const {
        if (window.List().rows.empty())
            PrintMessage(window.Text(kStatus));
        else
            PrintForm(window, m_csv);
    }

    void Fail(const FormDriver& window, std::string why) {
        m_problem = std::move(why);
        window.Click(kCancelButton);
    }

    bool m_fix;
    bool m_csv;
    std::string m_problem;
};

void RunRepair(Host& host, const Arguments& arguments) {
    host.ClosePane();
    // The tool follows the chains of lines: a damaged page, which it cannot mend, would show as lines lost.
    // Only the full check finds an index entry that disagrees with its row, which reads without an error.
    host.OpenSoundCompany(standin::IntegrityCheck::kFull);
    // A value of the wrong type is refused by every read of its row, and the tool cannot mend it.
    const std::vector<std::string> wrong = standin::FindValuesOfWrongType();
    for (const std::string& value : wrong)
        PrintMessage("Damaged: " + value + ", which its column cannot hold");
    if (!wrong.empty())
        throw Failure(std::to_string(wrong.size()) + (wrong.size() == 1 ? " value" : " values") +
                      " of the company file cannot be read; nothing was changed. Correct them, or restore a "
                      "backup.");
    // From the backup to the end of the removal no other user may write, or what they wrote would be in
    // neither the backup nor what the removal found; another user's save waits meanwhile.
    std::optional<standin::ExclusiveWrites> alone;
    if (arguments.Has("--fix")) alone.emplace();
    // The host opens the tool only once support staff have given the support password, which is none of the
    // library's business: velhost says so, and suspends the restrictions for this run alone.
    standin::TellHostWouldOpen("its support password prompt");
    standin::SuspendRestrictions();

    // As the host does: the tool opens, if its gate lets it, once the work in hand is done.
    RepairSteps steps(arguments.Has("--fix"), host.GetSettings().csv);
    bool opened = false;
    {
        const standin::FormScript script([&](const FormDriver& window) { steps(window); });
        new DelayedPayrollSyncTool;
        standin::ProcessAppMessages();
        opened = script.WindowCount() > 0;
    }
    if (!opened) {
        PSRestrictionsPasswordManager::Unsuspend();
        // The tool has told the user why: only the administrator, single-user mode, open windows or a
        // failed backup.
        throw Failure("the data sync tool did not open");
    }
    if (alone) alone->Commit();
    if (!steps.Problem().empty()) throw Failure(steps.Problem());
}

}  // namespace

Command RepairCommand() {
    using enum Parameter::Kind;
    return {"repair",
            "Back up the company, then find its damaged paychecks and liability payments",
            {{"--fix", Flag, "Remove them too, once confirmed (see --yes)"}},
            RunRepair};
}

}  // namespace velhost
