/*
 * Runs the dashboard pane that lists past payrolls and offers a direct deposit status button.
 * Changed paychecks, a new system date and a changed service status each arrive through their own
 * handler, which updates only what that event affects.
 */
#include <tamsel/payrollcenter/CDashPayHistory.h>

#include <velquin/forms/FormMgr.h>
#include <velquin/forms/Menu.h>
#include <velquin/payroll/PayrollStatus.h>
#include <velquin/payroll/ServiceFeatures.h>

namespace {

constexpr const char* kSource = "pc_DashPayHistory";
constexpr LayoutId kLayout = 11421;
constexpr MenuCommandId kDirectDepositStatusMenuItem = 6791;

bool OffersDirectDepositStatus() {
    return PayrollStatus::isDdStatusFeatureAvailable() &&
           PSTestServiceStatus(PSService::DirectDeposit, PSStatus::Active);
}

}  // namespace

CDashPayHistory::CDashPayHistory() { SubscribeToSystemDate(); }

FormParam CDashPayHistory::OnGetOffsets(const FormMessage& /*message*/) {
    const FormParam result = LayOut(kLayout);
    m_list.Initialize(m_hFormMgr);
    return result;
}

void CDashPayHistory::Show() {
    if (!m_hFormMgr) return;
    // Populating reloads a list marked as stale, so OnDataChanged sets that mark before it calls
    // Show.
    m_list.PopulatePayHistory();
    SetDDStatusButton();
    FormMgrRefreshObj(m_hFormMgr, PayHistoryListCtrl::kListObject);
    FormMgrShowObj(m_hFormMgr, PayHistoryListCtrl::kListObject);
}

HRESULT CDashPayHistory::OnDataChanged() {
    m_list.SetNeedsRepopulate();
    Show();
    // Show returns early without a form, but the status and the listeners are brought up to date
    // all the same.
    UpdateStatus();
    Notify();
    return S_OK;
}

void CDashPayHistory::SetDDStatusButton() {
    if (m_hFormMgr) FormMgrShowObj(m_hFormMgr, kDirectDepositStatusButton, OffersDirectDepositStatus());
}

void CDashPayHistory::OnPayrollDatesSystemTimeChanged() {
    if (!m_hFormMgr) return;
    UpdateStatus();
    Notify();
}

void CDashPayHistory::OnNotify(const CNotifyDataTransChanged* change) {
    if (!Util::Ops::Verify(change != nullptr, "pNotify", kSource)) return;
    // Only a finished change to a paycheck reloads the history; other transactions are ignored.
    if (change->code == CNotifyDataTransChanged::Code::Done && change->viewType == TVIEW_PAYCHECK)
        OnDataChanged();
}

void CDashPayHistory::OnNotify(const CNotifyPayrollSvcStatusChange* /*change*/) {
    // The menu item is only taken away here, while the button is shown or hidden as needed.
    if (!OffersDirectDepositStatus()) MenuRemoveItem(kDirectDepositStatusMenuItem);
    SetDDStatusButton();
}
