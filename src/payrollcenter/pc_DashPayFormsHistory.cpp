/*
 * Shows the history of payroll forms on two tabs, one for e-filings and one for saved filings,
 * each with its own list. GetPages ties a tab to its layout, list and event procedure, and both
 * procedures forward to the shared PageProc. A refresh of a tab reloads only that tab's list, and
 * m_currentTab follows the page last set up or activated.
 */
#include <tamsel/payrollcenter/CDashPayFormsHistory.h>
#include <tamsel/payrollcenter/PayrollCenter.h>

#include <velquin/forms/FormMgr.h>
#include <velquin/payroll/ServiceFeatures.h>

namespace {

constexpr LayoutId kLayout = 11451;
constexpr FormObjId kTabSet = 11454;
constexpr LayoutId kEFilingPage = 11457;
constexpr LayoutId kSavedFilingsPage = 11458;

}  // namespace

FormParam CDashPayFormsHistory::OnGetOffsets(const FormMessage& /*message*/) {
    // The tabs have to be laid out before one can be removed.
    const FormParam result = LayOutTabs(kLayout);
    // The payroll service files the forms of such a company itself.
    if (PSTestServiceStatus(PSService::TaxService, PSStatus::Active)) RemoveTab(kTabSet, kEFilingTab);
    return result;
}

FormParam CDashPayFormsHistory::EFilingSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                                   FormObjId id, FormParam first, FormParam second) {
    return PageProc(form, event, object, id, first, second);
}

FormParam CDashPayFormsHistory::SavedFilingSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                                       FormObjId id, FormParam first, FormParam second) {
    return PageProc(form, event, object, id, first, second);
}

std::vector<TabbedPane::Page> CDashPayFormsHistory::GetPages() {
    return {{kEFilingTab, kEFilingPage, &m_eFilings, EFilingSubFormProc},
            {kSavedFilingsTab, kSavedFilingsPage, &m_savedFilings, SavedFilingSubFormProc}};
}

bool CDashPayFormsHistory::OnInitSubForm(SubTabTag* /*tabs*/, FormObjId tabId, SubFormTag* /*page*/) {
    m_currentTab = tabId;
    return false;
}

void CDashPayFormsHistory::OnSubFormActivated(SubTabTag* /*tabs*/, FormObjId tabId, SubFormTag* /*page*/) {
    m_currentTab = tabId;
}

void CDashPayFormsHistory::OnRefreshPage(FormObjId tabId) {
    if (tabId == kEFilingTab) {
        // The sync runs before the list is read, so that the list can include what it brought in.
        PayrollCenter::SyncFileAndPay();
        RefreshEfilingHistoryList();
    } else if (tabId == kSavedFilingsTab) {
        RefreshSavedFilingHistoryList();
    }
}

void CDashPayFormsHistory::RefreshEfilingHistoryList() {
    // The list is marked as stale first so that the populate call after it reloads the rows.
    m_eFilings.SetNeedsRepopulate();
    m_eFilings.PopulateEfilingHistoryVector();
}

void CDashPayFormsHistory::RefreshSavedFilingHistoryList() {
    m_savedFilings.SetNeedsRepopulate();
    m_savedFilings.PopulateSavedFilings();
}
