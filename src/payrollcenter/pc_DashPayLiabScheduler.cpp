/*
 * Runs the dashboard pane that lists upcoming liability payments and lets the user pay the checked
 * ones. Layout hands the list a lazily created FilingsAndPaymentsModel, and that same model later
 * supplies the pane's status and the warnings about payment templates. Form events take one of two
 * roads: a fixed set goes through the base pane to the overrides here, and the rest goes to the
 * list's own procedure. Paying starts from the Pay Now button or a double click, passes the
 * permission, password and lock checks, and ends by bringing the list and the status up to date.
 */
#include "frame/ModuleLists.h"
#include "liabilities/LiabilityFacts.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FileAndPayVersionManager.h>
#include <tamsel/frame/VelPLock.h>
#include <tamsel/liabilities/AskForBankAccountUI.h>
#include <tamsel/liabilities/EFileAndPayTogetherController.h>
#include <tamsel/liabilities/LiabDetailsUI.h>
#include <tamsel/liabilities/PreviewLiabilityDataSource.h>
#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>
#include <tamsel/payrollcenter/CPayrollDates.h>

#include <velquin/base/Clock.h>
#include <velquin/base/Resources.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/Preferences.h>
#include <velquin/company/Users.h>
#include <velquin/forms/FormMgr.h>
#include <velquin/forms/FormWin.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/TransactionForm.h>
#include <velquin/payroll/PayrollForms.h>
#include <velquin/payroll/PayrollStatus.h>
#include <velquin/payroll/PayrollValidator.h>
#include <velquin/payroll/ServiceFeatures.h>

namespace {

constexpr const char* kSource = "pc_DashPayLiabScheduler";
constexpr LayoutId kLayout = 11430;
constexpr FormObjId kMessageText = 102;
constexpr FormObjId kPendingNotice = 110;
constexpr FormObjId kPendingLink = 112;
constexpr FormObjId kServicePaysText = 113;
constexpr FormObjId kNoScheduleText = 101;
constexpr FormObjId kNoScheduleLink = 103;
constexpr FormObjId kSomeUnscheduledText = 104;
constexpr FormObjId kSomeUnscheduledLink = 114;
constexpr FormObjId kGuidelineText = 115;
constexpr std::int16_t kPaneTexts = 10052;
constexpr MessageId kInvalidTemplatesMessage = 15221;

/// Why nothing can be paid: an entry of the pane's texts.
enum class Feedback : std::int16_t {
    // Apart from None, the values are indexes into the kPaneTexts strings and are passed to
    // LoadText as they stand, so they must match the resource. None is not loaded: it means that
    // there is something to pay.
    None = 0,
    ServicePaysTaxes = 5,
    ComponentNotWorking = 9,
    NothingOwed = 10,
};

const char* const s_reminderFeatureKey = "enablepayLiabilityReminderFeature";

// Verified counts the same as Active, so one of the two is enough to suppress the hints about
// unscheduled payments.
bool ServiceTakesCareOfTaxes() {
    return PSTestServiceStatus(PSService::TaxService, PSStatus::Active) ||
           PSTestServiceStatus(PSService::TaxService, PSStatus::Verified);
}

// A remembered account may since have been hidden or deleted, so being valid is not enough.
// Validity is tested first, and the other getters are asked only when it holds.
bool CanPayFrom(const CAccnt& account) {
    return account.IsValid() && !account.GetIsHidden() && !account.GetDeleted() &&
           DoAccntTypesMatch(account.GetType(), AccountType::Bank);
}

/// Redraws the list when a name changes, since a payee's name is shown.
class LiabSchedEdListChanged final : public CNotify<CNotifyDataEdListElement> {
public:
    explicit LiabSchedEdListChanged(FormMgrTag* form) : m_hFormMgr(form) {}

private:
    void OnNotify(const CNotifyDataEdListElement* change) override {
        // Additions and deletions are dropped here, as are changes to employees and to lists other
        // than the name list.
        if (!change || change->change != EdListChange::Modified || !change->list ||
            change->list->GetType() != EdListTypeType::Name || change->isEmployee || !m_hFormMgr)
            return;
        if (!change->element || !change->element->IsValid()) return;
        if (CName(change->element->GetRecNum()).GetType() != NameType::Vendor) return;
        // This repaints the list object and leaves the model as it is, because a new name changes
        // no amount or date.
        FormMgrRefreshObj(m_hFormMgr, SchedLiabListCtrl::kListObject);
    }

    // Borrowed from the pane, which drops the notifier in OnRemoveNotification.
    FormMgrTag* m_hFormMgr;
};

// There is a single notifier for the program: a second OnAddNotification replaces the first one
// instead of adding to it.
std::unique_ptr<LiabSchedEdListChanged> s_liabListChangedNotifier;

}  // namespace

// The pane constructed last, or null. An older pane that is destroyed later leaves the pointer to
// the newer one alone.
CDashPayLiabScheduler* CDashPayLiabScheduler::pCDashPayLiabScheduler = nullptr;
// Carries a double click on the list over to the Pay Now click that follows. OnDoubleClick sets it
// and OnObjClick clears it.
bool CDashPayLiabScheduler::isDoubleClick = false;

CDashPayLiabScheduler::CDashPayLiabScheduler() {
    // SendFormMessage goes through this pointer and answers 0 while it is null.
    m_formProc = SubFormProc;
    pCDashPayLiabScheduler = this;
    SubscribeToSystemDate();
}

CDashPayLiabScheduler::~CDashPayLiabScheduler() {
    // The list was given a raw pointer to the model, so it has to let go before the model is
    // destroyed.
    m_list.DetachFromModel();
    m_model.reset();
    if (pCDashPayLiabScheduler == this) pCDashPayLiabScheduler = nullptr;
}

// Creates the model on first use but does not load it; BuildModel does that. Code that must not
// create one tests m_model instead.
IFilingsAndPaymentsModel& CDashPayLiabScheduler::Model() {
    if (!m_model) m_model = std::make_unique<FilingsAndPaymentsModel>();
    return *m_model;
}

HRESULT CDashPayLiabScheduler::BuildModel() {
    return Model().InitializeUpcomingPayments({}, NullDate(), NullDate());
}

FormParam CDashPayLiabScheduler::OnGetOffsets(const FormMessage& /*message*/) {
    const FormParam result = LayOut(kLayout, {.bindings = {{SchedLiabListCtrl::kListObject, &m_currentRow}}});
    m_list.Initialize(m_hFormMgr, &Model(), this);
    // On the first layout m_laidOut is still false, so OnModelFailed returns early if it is called
    // during this build, and the close is requested here alone.
    if (FAILED(BuildModel())) {
        DelayedFormWinClose(SubFormGetParentFormWinHandle(FormMgrGetRefCon(m_hFormMgr)));
        return -1;
    }
    FormMgrSetObjColor(m_hFormMgr, kMessageText,
                       {GetLumoColor(LumoColor::Text), GetLumoColor(LumoColor::Panel)});
    ZeroTotal(m_hFormMgr);
    // From now on a failed build is handled by OnModelFailed, which closes the parent window.
    m_laidOut = true;
    return result;
}

void CDashPayLiabScheduler::OnModelFailed() {
    // While it is laid out, a failed build closes the pane itself.
    if (!m_laidOut || !m_hFormMgr) return;
    DelayedFormWinClose(SubFormGetParentFormWinHandle(FormMgrGetRefCon(m_hFormMgr)));
}

FormParam CDashPayLiabScheduler::OnFormEvent(const FormMessage& message) {
    switch (message.event) {
        // The events listed here reach the overrides through the base pane's switch. An override
        // for an event that is not listed would not be called, since the default branch goes
        // straight to the list's procedure.
        case FormEvent::GetOffsets:
        case FormEvent::MultiUserRefresh:
        case FormEvent::ObjClick:
        case FormEvent::DoubleClick:
        case FormEvent::HeaderClick:
        case FormEvent::AddNotification:
        case FormEvent::RemoveNotification:
        case FormEvent::ContextMenu: return DashboardClientPane::OnFormEvent(message);
        // The list's events and the reminder menu's are the list's.
        default:
            return SchedLiabListCtrl::SchedLiabSubFormProc(message.form, message.event, message.object,
                                                           message.id, message.first, message.second);
    }
}

void CDashPayLiabScheduler::Show() {
    if (!m_hFormMgr) return;
    FormMgrShowObj(m_hFormMgr, SchedLiabListCtrl::kListObject);
    FormMgrShowObj(m_hFormMgr, kPayNowButton);
    const std::unique_ptr<PayrollValidator> validator = PayrollValidator::GetPayrollValidator();
    // The model is missing until the pane has been laid out or its status has been asked for,
    // hence the null test.
    if (m_model && m_model->HasInvalidPaymentTemplates())
        VelActionMessageO(kSource, GetVelWinInstance(), kInvalidTemplatesMessage);
    // Has to follow the showing of Pay Now, because it decides whether that button is enabled.
    MaybeShowFeedbackText();
    if (!PayrollStatus::PayrollFeatureAvailable(s_reminderFeatureKey))
        FormMgrHideObj(m_hFormMgr, kReminderButton);
}

void CDashPayLiabScheduler::Hide() {
    if (!m_hFormMgr) return;
    for (const FormObjId id : {SchedLiabListCtrl::kListObject, kPayNowButton, kPendingNotice})
        FormMgrHideObj(m_hFormMgr, id);
}

void CDashPayLiabScheduler::UpdateStatus() {
    m_status = PayrollCenter::Status::NothingPressing;
    // An existing model is asked as it stands, without a rebuild. When there is none, BuildModel
    // creates it through Model(), so m_model is set for the next line even if loading fails.
    if (!m_model) BuildModel();
    m_status = m_model->GetStatus();
}

void CDashPayLiabScheduler::OnPayrollDatesSystemTimeChanged() {
    if (!m_hFormMgr) return;
    UpdateStatus();
    Notify();
}

// Rebuilds only a model that already exists; a pane without one will load current data when it
// first needs it.
void CDashPayLiabScheduler::OnMultiUserRefresh() {
    if (m_model) BuildModel();
}

void CDashPayLiabScheduler::OnAddNotification() {
    Util::Ops::Verify(m_hFormMgr != nullptr, "m_hFormMgr != nullptr", kSource);
    s_liabListChangedNotifier = std::make_unique<LiabSchedEdListChanged>(m_hFormMgr);
}

void CDashPayLiabScheduler::OnRemoveNotification() { s_liabListChangedNotifier.reset(); }

FormParam CDashPayLiabScheduler::OnHeaderClick(const FormMessage& message) {
    // The base passes the click to the list and answers 1 if there is one. That answer is dropped
    // and 0 is returned in its place.
    DashboardClientPane::OnHeaderClick(message);
    return 0;
}

// Turns a double click on the list into the Pay Now button's id; other objects give 0. The flag is
// set first so that the button's handler knows to check the selected row.
FormObjId CDashPayLiabScheduler::OnDoubleClick(FormObjId id) {
    if (id != SchedLiabListCtrl::kListObject) return 0;
    isDoubleClick = true;
    return kPayNowButton;
}

FormClickReturnType CDashPayLiabScheduler::OnObjClick(FormObjId id, FormParam /*first*/, FormParam /*second*/,
                                                      std::int16_t* /*extra*/) {
    if (id != kPayNowButton) return FormClickReturnType::Default;
    // Reads and clears the flag in one step, so a later plain click on Pay Now does not check the
    // selected row as well.
    if (std::exchange(isDoubleClick, false)) {
        m_list.SetRowChecked(m_list.GetSelRow(), /*toggle=*/false);
        BalType total;
        // The total is not recalculated by checking the row from code, so it is summed and shown
        // here. SumCheckedAmounts fills `total` and its result is passed on.
        m_list.ShowCheckedTotal(m_list.SumCheckedAmounts(total));
        m_list.Invalidate();
    }
    DoScheduledLiabPayNow();
    return FormClickReturnType::Default;
}

bool CDashPayLiabScheduler::DisplayedNoSelectionMsg() {
    // Check marks count here, not the highlighted row. A double click passes because OnObjClick
    // has checked the row beforehand.
    if (m_list.CountCheckedRows() > 0) return false;
    VelWarnMsgO(kSource, "You must first select an item from the list.");
    return true;
}

// Tries the preferred account first, then a sole visible bank account, and asks the user last.
// With a hidden preferred account and one visible bank account, that one is taken without a
// question; with none or two, the dialog opens. Cancelling gives a default CAccnt, which the
// caller rejects with IsValid.
CAccnt CDashPayLiabScheduler::ChoosePayingAccount() {
    CAccnt preferred = CPayrollDynPrefs().GetPayLiabilityAccnt();
    if (CanPayFrom(preferred)) return preferred;
    // The account list that the host handed to the report module when it started.
    const EdListViewIter<CAccnt> banks(GetAccountListOfModule(), EdListView::BankAccounts,
                                       HideType::SkipHidden);
    if (banks.GetTotal() == 1 && banks.First().IsValid()) return banks.First();
    AskForBankAccountUI picker;
    return picker.DoModal() == kOkButton ? picker.GetAccount() : CAccnt();
}

void CDashPayLiabScheduler::DoScheduledLiabPayNow() {
    if (DisplayedNoSelectionMsg()) return;
    if (!FeaturePermissionAvailable(ProgramFeature::PayLiabilities, UserAction::Create, OnRefusal::TellUser))
        return;
    // An index into the list's rows, or -1 when no row qualifies.
    const int filedWithForm = m_list.IsFileAndPayTogetherRow();
    if (FileAndPayVersionManager::GetInstance().IsFileAndPayTogetherAvailable() && filedWithForm != -1) {
        // The controller works on a copy, so it does not depend on the list's own row during the
        // workflow.
        const auto payment = std::make_unique<UpcomingPayment>(*m_list.GetRows().at(filedWithForm));
        // The last argument tells whether other rows are checked too: one checked row gives false,
        // two give true.
        EFileAndPayTogetherController(payment.get(), EFPT::EFPTAccessPoint::PayLiabilities,
                                      m_list.CountCheckedRows() > 1)
            .LaunchWorkflow();
        return;
    }
    if (!GetListDataForSelectedRow()) return;
    if (!PasswordAvailable(ProgramFeature::LiabilityChecks, UserAction::Create, GetSystemDate())) return;

    VelPLock lock;
    if (!lock.LockFeature(nullptr, /*showMessage=*/true)) return;
    CheckForPayrollOverflowError();
    const CAccnt account = ChoosePayingAccount();
    if (!account.IsValid()) return;

    // The check form reads the list's rows while it is open, so the list must not react to model
    // changes until the form is done.
    m_list.SetListening(false);
    {
        // The inner scope destroys the data source before the lock is released and the list
        // listens again.
        PreviewLiabilityDataSource source(m_model.get(), m_list.GetRows(), account);
        EditTrans(TVIEW_LIABCHECK, source);
    }
    lock.UnlockFeature();
    m_list.SetListening(true);
    // Called by hand to catch up on changes that the list missed while it was not listening. The
    // status is taken afterwards.
    m_list.OnFilingsAndPaymentsChanged(m_model.get());
    UpdateStatus();
    Notify();
}

void CDashPayLiabScheduler::DoScheduledLiabDetailReport() {
    // The constructor does the work, and the object is gone at the end of the statement. Without a
    // selected payment nothing happens.
    if (UpcomingPayment* payment = m_list.GetSelectedPayment()) LiabDetailsUI details(payment);
}

// Sorts the liability items into three counts as of today's payroll date. An item due for payment
// counts as scheduled or not by its template; one that fails that test counts as restricted if the
// service pays it. Other items are not counted.
void CDashPayLiabScheduler::CountSchedAndNonSchedItems() {
    m_scheduledCount = m_nonScheduledCount = m_restrictedCount = 0;
    const DateType32 today = GetPayrollToday();
    for (const CCPayItem& item : EdListViewIter<CCPayItem>()) {
        if (item.IsLiabilityItemForScheduledLiabs(today, 0, true))
            ++(item.GetPaymentTemplate().IsScheduled() ? m_scheduledCount : m_nonScheduledCount);
        else if (item.IsLiabilityItem() && item.IsPaidByService(today))
            ++m_restrictedCount;
    }
}

void CDashPayLiabScheduler::MaybeShowFeedbackText() {
    if (!Util::Ops::Verify(m_hFormMgr != nullptr, "m_hFormMgr != nullptr", kSource)) return;
    FormMgrHideObj(m_hFormMgr, kGuidelineText);
    CountSchedAndNonSchedItems();

    Feedback feedback = Feedback::None;
    // The component is tested before the rows, so that an empty list caused by a component that
    // does not work is not reported as nothing owed.
    if (!FileAndPayComFacade::GetInstance().IsComWorking())
        feedback = Feedback::ComponentNotWorking;
    else if (m_list.GetRows().empty())
        feedback = ServiceTakesCareOfTaxes() ? Feedback::ServicePaysTaxes : Feedback::NothingOwed;

    for (const FormObjId id :
         {kSomeUnscheduledText, kSomeUnscheduledLink, kNoScheduleText, kNoScheduleLink, kServicePaysText})
        FormMgrHideObj(m_hFormMgr, id);
    if (feedback == Feedback::None) {
        FormMgrHideObj(m_hFormMgr, kMessageText);
        FormMgrEnableObj(m_hFormMgr, kPayNowButton);
    } else {
        // The focus is moved to the list before the button that holds it is disabled.
        if (FormMgrGetCurrentObj(m_hFormMgr) == kPayNowButton)
            FormMgrSelectObj(m_hFormMgr, SchedLiabListCtrl::kListObject);
        FormMgrDisableObj(m_hFormMgr, kPayNowButton);
        // Shown, so that the user learns why there is nothing to pay.
        FormMgrSetObjTitle(
            m_hFormMgr, kMessageText,
            Util::LoadText(GetVelPInstance(), {kPaneTexts, static_cast<std::int16_t>(feedback)}));
        FormMgrShowObj(m_hFormMgr, kMessageText);
        if (feedback == Feedback::ServicePaysTaxes) FormMgrShowObj(m_hFormMgr, kServicePaysText);
    }

    if (m_model && m_model->HasPaymentTemplatesWithNoSchedule() && !ServiceTakesCareOfTaxes()) {
        // With no scheduled item the "no schedule" text and link appear; with one or more, the
        // "some unscheduled" pair does. Both pairs were hidden above, so they do not show
        // together.
        const bool noneScheduled = m_scheduledCount == 0;
        FormMgrShowObj(m_hFormMgr, noneScheduled ? kNoScheduleText : kSomeUnscheduledText);
        FormMgrShowObj(m_hFormMgr, noneScheduled ? kNoScheduleLink : kSomeUnscheduledLink);
    }

    const CPayrollDynPrefs preferences;
    const bool pending = preferences.GetEFPPendingTxns() || preferences.GetEFPPendingFilings();
    // The flag hides as well as shows, so the notice goes away once nothing is pending.
    FormMgrShowObj(m_hFormMgr, kPendingNotice, pending);
    FormMgrShowObj(m_hFormMgr, kPendingLink, pending);
}

void CDashPayLiabScheduler::ZeroTotal(FormMgrTag* /*form*/) {
    FormMgrSetObjTitle(m_hFormMgr, SchedLiabListCtrl::kTotalObject, Money2Str(BalType()));
}

// False as well while the pane has no form, since IsObjVisible tests for that.
void CDashPayLiabScheduler::CanShowFtu(bool* canShow) const { *canShow = IsObjVisible(kReminderButton); }

void CDashPayLiabScheduler::GetPayLiabExportButtonRect(CRect* rect) const {
    *rect = GetTipRect(kReminderButton);
}
