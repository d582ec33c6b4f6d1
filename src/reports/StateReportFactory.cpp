/*
 * Keeps one calculator for each type of state retirement report that is open, and passes the
 * report's questions on to it. Begin creates the calculator or counts another user of it,
 * GenerateStateRetirementReport fills it, the getters read from it, and End releases it with the
 * last user. All of them meet in one map keyed by report type. Usage tracking stands apart and
 * needs no open report.
 */
#include "reports/StateCodes.h"

#include <tamsel/frame/UsageTracking.h>
#include <tamsel/reports/StateReportFactory.h>

#include <velquin/base/Strings.h>
#include <velquin/company/DBManager.h>
#include <velquin/payroll/PayrollStatus.h>
#include <velquin/payroll/ServiceRecord.h>

#include <memory>

namespace {

struct OpenReport {
    std::unique_ptr<StateRetirementCalcHelper> calculator;
    int count = 0;
};

std::map<ReportType, OpenReport> g_openReports;

// Without an open report the answer is a default-constructed value: an empty text, a default
// amount, or false.
template <class Answer, class Ask>
Answer AskCalculator(ReportType report, Ask ask) {
    const StateRetirementCalcHelper* calculator = StateReportFactory::getId(report);
    return calculator ? ask(*calculator) : Answer();
}

}  // namespace

void StateReportFactory::Begin(ReportType report) {
    if (!isValidReport(report)) return;
    // The lookup inserts an entry with a null calculator and a count of 0 if there is none, hence
    // the test on the next line.
    OpenReport& open = g_openReports[report];
    if (!open.calculator) open.calculator = std::make_unique<StateRetirementCalcHelper>();
    ++open.count;
}

void StateReportFactory::End(ReportType report) {
    const auto open = g_openReports.find(report);
    // With two reports of a type open, the first End lowers the count to 1 and the second erases
    // the entry, which destroys the calculator. Pointers from getId must not be kept beyond that.
    // An End for a type that is not open does nothing.
    if (open != g_openReports.end() && --open->second.count <= 0) g_openReports.erase(open);
}

StateRetirementCalcHelper* StateReportFactory::getId(ReportType report) {
    const auto open = g_openReports.find(report);
    return open == g_openReports.end() ? nullptr : open->second.calculator.get();
}

// Needs a Begin first: without a calculator nothing is loaded and the result is false.
bool StateReportFactory::GenerateStateRetirementReport(DateType32 from, DateType32 to, ReportType report) {
    StateRetirementCalcHelper* calculator = getId(report);
    if (calculator) calculator->GenerateStateRetirementData(from, to, report);
    return calculator != nullptr;
}

// The key is the target id on the first line loaded for an employee; the calculator files the
// employee's texts and total under it.
Util::TString StateReportFactory::GetFirstName(TransPtrType key, ReportType report) {
    return AskCalculator<Util::TString>(
        report, [key](const auto& calculator) { return calculator.GetFirstName(key); });
}

Util::TString StateReportFactory::GetLastName(TransPtrType key, ReportType report) {
    return AskCalculator<Util::TString>(
        report, [key](const auto& calculator) { return calculator.GetLastName(key); });
}

Util::TString StateReportFactory::GetAccountNum(TransPtrType key, ReportType report) {
    return AskCalculator<Util::TString>(
        report, [key](const auto& calculator) { return calculator.GetAccountNum(key); });
}

// The sign is already turned for display: withheld savings of -50 come back as 50.
BalType StateReportFactory::GetPayrollItemAmount(TransPtrType key, ReportType report) {
    return AskCalculator<BalType>(
        report, [key](const auto& calculator) { return calculator.GetPayrollItemAmount(key); });
}

// True needs both a line that was loaded and a key that has a total.
bool StateReportFactory::isValidTarget(TransPtrType line, TransPtrType key, ReportType report) {
    return AskCalculator<bool>(report,
                               [=](const auto& calculator) { return calculator.isValidTarget(line, key); });
}

void StateReportFactory::TrackStateTypeDetails(std::string accessPoint, ReportType report) {
    if (!isValidReport(report)) return;
    Util::TString realm = PayrollStatus::GetRealmID();
    if (realm.IsEmpty()) realm = "NoRealm";
    // With no company file open, the event still goes out, with an empty GUID.
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    const Util::TString guid = file ? file->GetFileMetaData().guid : Util::TString();
    // Every state retirement report has a code, and the event names the first.
    const char* stateType = StateCodesOf(report).front();
    const Util::TString parameters = Util::FormatString(
        "REALMID=%s;PSID=%s;GUID=%s;STATETYPE=%s", realm.c_str(), GetPsid().c_str(), guid.c_str(), stateType);
    SendTrackingEvent(kPayrollUsageEvent, "PAYROLL_STATEMANDATERETIREMENT", "FILTERREPORT_STATE",
                      std::move(accessPoint), parameters.c_str());
}
