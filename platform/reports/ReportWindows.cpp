/*
 * Opens report windows and shows their reports later, through a queued message. The windows belong
 * to the current company file's connection, and callers refer to them by handle or by the address
 * of their definition. Changes go through ShowSoon, which queues at most one pending display for a
 * window. Failures while opening or running a report are told to the user by Attempt.
 */
#include "company/Sql.h"
#include "forms/FormParts.h"
#include "reports/Texts.h"

#include <standin/company/CompanyFile.h>
#include <standin/forms/User.h>
#include <standin/reports/Report.h>
#include <velquin/forms/AppMsg.h>
#include <velquin/reports/ReportWindows.h>

#include <algorithm>

namespace {

using standin::ReportOptions;

constexpr std::pair<std::int32_t, ReportType> kReportOfCommand[] = {
    {ReportCommand::kPayrollSummary, ReportType::PayrollSummary},
    {ReportCommand::kPayrollDetailReview, ReportType::PayrollDetailReview},
};

struct ReportWindow : HostWindow {
    ReportWindow(ReportType type, const ReportOptions& options) : report(type, options) {}

    standin::Report report;
    bool isWaitingToBeShown = false;
};

using Windows = std::vector<std::shared_ptr<ReportWindow>>;

/// Tells the user what went wrong, if anything does.
bool Attempt(const std::function<void()>& work) {
    const Util::Status status = standin::Guarded(work, "reports");
    if (status.Failed()) standin::TheUser().Tell(standin::MessageKind::Error, status.Reason());
    return status.Succeeded();
}

template <class Test>
std::shared_ptr<ReportWindow> FindWindow(Test test) {
    // The window list hangs on the current connection, so without an open file there is no list to
    // search.
    if (!standin::IsCompanyFileOpen()) return nullptr;
    const Windows& windows = standin::Connection::Current().Own<Windows>();
    const auto found = std::ranges::find_if(windows, [&](const auto& window) { return test(*window); });
    return found == windows.end() ? nullptr : *found;
}

std::shared_ptr<ReportWindow> WindowOf(const ReportDefTag* definition) {
    return FindWindow(
        [definition](ReportWindow& window) { return &window.report.Definition() == definition; });
}

class ShowReportMsg final : public AppMsg {
public:
    explicit ShowReportMsg(const std::shared_ptr<ReportWindow>& window) : m_window(window) {}

    void ProcessMsg() override {
        const std::shared_ptr<ReportWindow> window = m_window.lock();
        // The message holds the window weakly and does nothing if the window has gone before its
        // turn.
        if (!window) return;
        // Cleared before the run, so a change made while the report is being built can queue
        // another display.
        window->isWaitingToBeShown = false;
        Attempt([&] { standin::TheUser().ShowReport(window->report.Run()); });
    }

private:
    std::weak_ptr<ReportWindow> m_window;
};

void ShowSoon(const std::shared_ptr<ReportWindow>& window) {
    // The exchange returns the old flag, so only the first of several requests posts a message;
    // the later ones are covered by it.
    if (window && !std::exchange(window->isWaitingToBeShown, true)) new ShowReportMsg(window);
}

HWND OpenWindow(ReportType type, const ReportOptions& options) {
    std::shared_ptr<ReportWindow> window;
    Attempt([&] {
        Windows& windows = standin::Connection::Current().Own<Windows>();
        // The window is constructed before the list grows, so a report that refuses to be created
        // leaves no entry behind.
        window = windows.emplace_back(std::make_shared<ReportWindow>(type, options));
    });
    // After a failed attempt the window is null; ShowSoon ignores it and the caller gets a null
    // handle.
    ShowSoon(window);
    return window.get();
}

}  // namespace

HWND CreateStdReport(ReportType type, const ReportDates* dates) {
    // Without dates the option stays empty and the report keeps the period from its own
    // definition.
    return OpenWindow(type, {.dates = dates ? std::optional(*dates) : std::nullopt});
}

HWND RptQuick2(ReportType type, const TCritEditTag* criteria) {
    // The criteria are passed as a pointer but applied while the report is constructed, so they
    // need to last only for this call.
    return OpenWindow(type, {.criteria = criteria});
}

bool RptMgrDoCommand(std::int32_t command) {
    for (const auto& [id, type] : kReportOfCommand)
        if (id == command) return CreateStdReport(type) != nullptr;
    // An unknown command is refused inside Attempt, so the user gets a message and the caller gets
    // false.
    return Attempt(
        [command] { standin::Refuse(standin::Phrase::NoSuchCommand, {standin::NumberText(command)}); });
}

ReportDefTag* GetReportDefFromWindow(HWND handle) {
    // The handle is only compared with known windows and not followed, so an unknown one gives
    // null.
    const auto window = FindWindow([handle](ReportWindow& candidate) { return &candidate == handle; });
    return window ? &window->report.Definition() : nullptr;
}

void RefreshReportToolbar(ReportDefTag* definition) {
    const std::shared_ptr<ReportWindow> window = WindowOf(definition);
    // The toolbar is rebuilt at once, while the figures wait for the queued run.
    if (window) window->report.RefreshToolbar();
    ShowSoon(window);
}

void MaybeDeferRegenReport(const ReportDefTag* definition) { ShowSoon(WindowOf(definition)); }

const ReportDefTag* standin::NewestReportDefinition() {
    if (!standin::IsCompanyFileOpen()) return nullptr;
    const Windows& windows = standin::Connection::Current().Own<Windows>();
    // OpenWindow appends, so the last window is the newest.
    return windows.empty() ? nullptr : &windows.back()->report.Definition();
}
