/*
 * Shows past liability payments on two tabs, one for all payments and one for e-payments, each
 * with its own list. GetPages ties the tabs to their lists, and OnRefreshPage reloads the one
 * being refreshed. Finished liability checks and a new system date update the pane's status and
 * tell its listeners.
 */
#include <tamsel/payrollcenter/CDashPayLiabHistory.h>
#include <tamsel/payrollcenter/PayrollCenter.h>

#include <velquin/payroll/ServiceFeatures.h>

namespace {

constexpr const char* kSource = "pc_DashPayLiabHistory";
constexpr LayoutId kLayout = 11432;
constexpr FormObjId kTabSet = 11435;
constexpr LayoutId kAllPaymentsPage = 11438;
constexpr LayoutId kEPaymentsPage = 11439;

// Both kinds of liability check count, the ordinary and the EFP one.
bool IsLiabilityCheck(TViewType view) { return view == TVIEW_LIABCHECK || view == TVIEW_EFPLIABCHECK; }

}  // namespace

CDashPayLiabHistory::CDashPayLiabHistory() { SubscribeToSystemDate(); }

FormParam CDashPayLiabHistory::OnGetOffsets(const FormMessage& /*message*/) {
    const FormParam result = LayOutTabs(kLayout);
    // The payroll service pays the taxes of such a company itself.
    if (PSTestServiceStatus(PSService::TaxService, PSStatus::Active)) RemoveTab(kTabSet, kEPaymentsTab);
    return result;
}

FormParam CDashPayLiabHistory::AllPaymentsSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                                      FormObjId id, FormParam first, FormParam second) {
    return PageProc(form, event, object, id, first, second);
}

FormParam CDashPayLiabHistory::EPaymentsSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                                    FormObjId id, FormParam first, FormParam second) {
    return PageProc(form, event, object, id, first, second);
}

std::vector<TabbedPane::Page> CDashPayLiabHistory::GetPages() {
    return {{kAllPaymentsTab, kAllPaymentsPage, &m_allPayments, AllPaymentsSubFormProc},
            {kEPaymentsTab, kEPaymentsPage, &m_ePayments, EPaymentsSubFormProc}};
}

void CDashPayLiabHistory::OnRefreshPage(FormObjId tabId) {
    if (tabId == kAllPaymentsTab) {
        RefreshAllPaymentsList();
    } else if (tabId == kEPaymentsTab) {
        // The sync comes first so that the e-payments list is filled from its results.
        PayrollCenter::SyncFileAndPay();
        RefreshEPaymentsList();
    }
}

void CDashPayLiabHistory::RefreshAllPaymentsList() {
    m_allPayments.SetNeedsRepopulate();
    m_allPayments.PopulateRecentLiabilityChecksVector();
}

void CDashPayLiabHistory::RefreshEPaymentsList() {
    m_ePayments.SetNeedsRepopulate();
    m_ePayments.PopulateRecentLiabilityChecksVector();
}

// Only marks the e-payments list as stale; the rows are reloaded at its next populate call.
HRESULT CDashPayLiabHistory::OnDataChanged() {
    m_ePayments.SetNeedsRepopulate();
    return S_OK;
}

// Updates the status before telling listeners, so they read the new value, and then reloads the
// all payments list.
void CDashPayLiabHistory::RefreshAllPayments() {
    UpdateStatus();
    Notify();
    RefreshAllPaymentsList();
}

void CDashPayLiabHistory::OnPayrollDatesSystemTimeChanged() {
    // Without a form there is nothing to bring up to date on a date change.
    if (!m_hFormMgr) return;
    UpdateStatus();
    Notify();
}

void CDashPayLiabHistory::OnNotify(const CNotifyDataTransChanged* change) {
    if (!Util::Ops::Verify(change != nullptr, "pNotify", kSource)) return;
    using Code = CNotifyDataTransChanged::Code;
    // A code of zero is accepted as finished as well as Done.
    const bool isDone = change->code == Code::Done || change->code == Code{0};
    // A finished paycheck, for example, passes the first test but fails the second and changes
    // nothing here.
    if (isDone && IsLiabilityCheck(change->viewType)) RefreshAllPayments();
}
