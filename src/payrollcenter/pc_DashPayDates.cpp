/*
 * Runs the dashboard pane that lists payroll schedules and starts payrolls from them. OnFormEvent
 * splits the incoming events between the pane's base class, which leads to the click, menu and
 * sort handlers, and the list control's own procedure. The list's selected row links the parts:
 * the start button, the edit and delete commands and the menu state depend on it. When data
 * changes, the list is refilled, the pane's status is worked out again and listeners are told.
 */
#include <tamsel/payrollcenter/CDashPayDates.h>
#include <tamsel/payrollcenter/RowStatus.h>

#include <velquin/base/Clock.h>
#include <velquin/company/CName.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/Users.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/forms/FormWin.h>
#include <velquin/forms/Messages.h>
#include <velquin/payroll/PayrollCommands.h>
#include <velquin/payroll/PayrollValidator.h>
#include <velquin/payroll/ServiceFeatures.h>

namespace {

constexpr const char* kSource = "pc_DashPayDates";
constexpr LayoutId kLayout = 11420;
constexpr FormObjId kListObject = 11427;
constexpr FormObjId kStartButton = 102;
constexpr FormObjId kNoSchedulesText = 103;
constexpr FormObjId kCreateScheduleLink = 104;
constexpr FormObjId kAfterTheFactButton = 105;
constexpr FormObjId kUnscheduledButton = 106;
constexpr FormObjId kFirstUnscheduledButton = 107;

constexpr FormObjId kScheduleMenu = 200;
constexpr MenuCommandId kNewSchedule = 202;
constexpr MenuCommandId kEditSchedule = 203;
constexpr MenuCommandId kDeleteSchedule = 204;

constexpr LayoutId kFirstPayrollChoice = 30456;
constexpr FormObjId kCreateScheduleChoice = 30457;
constexpr FormObjId kUnscheduledChoice = 30458;

/// The tip's rectangle covers the first two columns of the header.
constexpr std::int32_t kHeaderHeight = 20;

constexpr const char* kSelectFirst =
    "Select a payroll schedule first and then click Start Scheduled Payroll.";
constexpr const char* kNoEmployees =
    "<b>Problem</b><BR>You have not assigned any employees to this payroll schedule.<BR><BR><b>Solution</b>"
    "<BR><u>To assign employees to this payroll schedule:</u><BR>Go to the Payroll Info tab of the employee "
    "record</i><BR>of each employee and choose the payroll schedule.<BR><BR><u>To pay your employees now:</u>"
    "<BR>Click the Start Unscheduled Payroll button.";

// Handles the window that offers a first payroll. Only a click on one of its two choices does
// anything; other events and objects answer 0.
FormParam PayDatesActionCallback(FormWinTag* /*window*/, FormEvent event, FormObjTag* /*object*/,
                                 FormObjId id, FormParam /*first*/, FormParam /*second*/) {
    if (event != FormEvent::ObjClick) return 0;
    const char* command = id == kCreateScheduleChoice ? "velw:pay_schedules?New=true"
                          : id == kUnscheduledChoice  ? "velw:launch_nonscheduled_payroll"
                                                      : nullptr;
    if (!command) return 0;
    // The command is issued in its delayed form because this window is still open here; the return
    // value below is what closes it.
    ExecuteCommandInCurrentContextDelayed(CCommandAndArgs(command));
    return PackClickResult(FormClickReturnType::CloseWindow);
}

}  // namespace

CDashPayDates::CDashPayDates() { SubscribeToPayDates(); }

CDashPayDates::~CDashPayDates() { CPayrollDates::Delete(); }

// The layout comes first because the list is initialized with the form handle. Row 0 is selected
// before the button update, since the button depends on the selected row.
FormParam CDashPayDates::OnGetOffsets(const FormMessage& message) {
    m_hSubFormObj = message.object;
    const FormParam result = LayOut(kLayout);
    m_list.Initialize(m_hFormMgr);
    m_list.SelectRow(0);
    m_list.UpdateScheduledPayrollButton();
    FormMgrRefreshObj(m_hFormMgr, kListObject);
    return result;
}

FormParam CDashPayDates::OnFormEvent(const FormMessage& message) {
    switch (message.event) {
        // A changed row count can mean the first schedule was added or the last one removed, so
        // this event also goes through Show before the list gets it.
        case FormEvent::ElementsCountChanged: OnElementsCountChanged(message); return 0;
        case FormEvent::GetOffsets:
        case FormEvent::MultiUserRefresh:
        case FormEvent::ObjClick:
        case FormEvent::DoubleClick:
        case FormEvent::HeaderClick:
        case FormEvent::MenuCommand:
        case FormEvent::SetMenuState:
        case FormEvent::AddNotification:
        case FormEvent::RemoveNotification:
        case FormEvent::ContextMenu: return DashboardClientPane::OnFormEvent(message);
        // The list's events are the list's.
        default:
            return PaySchedulesListCtrl::PayDatesListSubFormProc(message.form, message.event, message.object,
                                                                 message.id, message.first, message.second);
    }
}

// Switches between the objects for a company with schedules and those that invite the user to
// create one. Hidden schedules count here, so a company with only hidden ones gets the ordinary
// unscheduled button and not the invitation, although StartScheduledPayroll, which counts visible
// ones, will still offer the first payroll window.
void CDashPayDates::Show() {
    if (!m_hFormMgr) return;
    const bool hasSchedules =
        EdListViewIter<CPaySchedule>(EdListView::All, HideType::IncludeHidden).GetTotal() > 0;
    FormMgrShowObj(m_hFormMgr, kListObject);
    FormMgrShowObj(m_hFormMgr, kAfterTheFactButton, IsAtfAvailable());
    for (const FormObjId id : {kFirstUnscheduledButton, kCreateScheduleLink, kNoSchedulesText})
        FormMgrShowObj(m_hFormMgr, id, !hasSchedules);
    FormMgrShowObj(m_hFormMgr, kUnscheduledButton, hasSchedules);
}

HRESULT CDashPayDates::OnDataChanged(CBFunctor0 /*completion*/) {
    if (!m_hFormMgr) return S_OK;
    // The row number is kept across the refill, not the schedule, so the same position is selected
    // again even if its contents moved.
    const std::int32_t selected = m_list.GetSelRow();
    // UpdateStatus asks which schedules are in progress, so they have to be collected before it
    // runs.
    PaySchedulesListCtrl::CollectInProgressSchedules();
    m_list.PopulatePaySchedules();
    UpdateStatus();
    Notify();
    m_list.UpdateScheduledPayrollButton();
    m_list.SelectRow(selected);
    FormMgrRefreshObj(m_hFormMgr, kListObject);
    return S_OK;
}

void CDashPayDates::OnElementsCountChanged(const FormMessage& message) {
    Show();
    PaySchedulesListCtrl::PayDatesListSubFormProc(message.form, message.event, message.object, message.id,
                                                  message.first, message.second);
}

// Takes the most pressing status of the visible schedules. Due is kept while the loop goes on, and
// Overdue ends it because nothing outranks it. With one schedule in progress and a second overdue,
// the status becomes Due and then Overdue.
void CDashPayDates::UpdateStatus() {
    using enum PayrollCenter::Status;
    m_status = NothingPressing;
    for (const CPaySchedule& schedule : CPayrollDates::VisiblePaySchedules()) {
        if (PaySchedulesListCtrl::IsScheduleInProgress(schedule.GetRecNum())) {
            // A schedule in progress counts as due and skips the date test, so its own date can
            // never make the pane overdue.
            m_status = Due;
            continue;
        }
        // The status is recognised from the formatted text, so the wording of FormatDueText and
        // the test in IsStatusText have to stay in step.
        const Util::TString due = FormatDueText(schedule.GetNextActualPayDate(true), GetSystemDate());
        if (IsStatusText(due, RowStatus::Due)) m_status = Due;
        if (IsStatusText(due, RowStatus::Overdue)) {
            m_status = Overdue;
            return;
        }
    }
}

FormClickReturnType CDashPayDates::OnObjClick(FormObjId id, FormParam /*first*/, FormParam /*second*/,
                                              std::int16_t* /*extra*/) {
    switch (id) {
        case kStartButton: return StartScheduledPayroll();
        case kAfterTheFactButton: ExecuteCommandInCurrentContext(CCommandAndArgs("velw:AfterTheFact")); break;
        case kUnscheduledButton:
        case kFirstUnscheduledButton: VelPayDoCommand(PayrollCommand::UnscheduledPayroll); break;
        default: break;
    }
    return FormClickReturnType::Default;
}

// Passes a chain of checks before a payroll starts: permission, service validation, a visible
// schedule, a selected row and an employee on that schedule. A check that fails ends the click
// with Default, mostly after telling the user why or offering another way on.
FormClickReturnType CDashPayDates::StartScheduledPayroll() {
    constexpr auto kDone = FormClickReturnType::Default;
    if (ApproveLaunchFeature(ProgramFeature::PayEmployees, UserAction::Open).Failed()) return kDone;
    // ValidatePayroll is called only while the tax service is active. If it fails, the payroll
    // update is started in place of the payroll.
    if (PSTestServiceStatus(PSService::TaxService, PSStatus::Active) && !ValidatePayroll(GetSystemDate())) {
        VelPayrollUpdate();
        return kDone;
    }
    if (CPayrollDates::VisiblePaySchedules().GetTotal() == 0) {
        FormWinCreate(GetVelPInstance(), kFirstPayrollChoice, PayDatesActionCallback);
        return kDone;
    }
    // The schedule of the row that the user sees selected, wherever a sort has put it.
    CPaySchedule schedule = m_list.GetSelectedSchedule();
    if (!schedule.IsValid()) {
        VelWarnMsgO(kSource, kSelectFirst);
        return kDone;
    }
    // The loop only looks for proof that someone is on this schedule. It returns at the first
    // match, so one click starts at most one payroll; hidden employees do not count.
    for (const CPayrollEmployee& employee :
         EdListViewIter<CPayrollEmployee>(EdListView::Employees, HideType::SkipHidden)) {
        if (employee.GetPaySchedule().GetRecNum() != schedule.GetRecNum()) continue;
        // The use lock is held for the whole payroll call and released only when it was acquired.
        // Handled is returned either way.
        if (schedule.AcquireUseLock()) {
            VelDoScheduledPayEmployee(schedule);
            schedule.ReleaseUseLock();
        }
        return FormClickReturnType::Handled;
    }
    VelWarnMsgO(kSource, kNoEmployees);
    return kDone;
}

// Answers with the id of the button that the double click stands for, or 0 for none.
FormObjId CDashPayDates::OnDoubleClick(FormObjId id) { return id == kListObject ? kStartButton : 0; }

FormParam CDashPayDates::OnHeaderClick(const FormMessage& message) {
    const FormParam answer = DashboardClientPane::OnHeaderClick(message);
    // The sort may have put another schedule on the selected row.
    m_list.UpdateScheduledPayrollButton();
    return answer;
}

void CDashPayDates::OnSetMenuState(SetMenuStateTag* state) {
    if (!Util::Ops::Verify(state != nullptr, "pStateInfo", kSource)) return;
    if (state->menuId != kScheduleMenu) return;
    GlueEnableMenuItem(state->menu, kNewSchedule);
    // Creating a schedule needs no selection, but editing and deleting do, so those two follow the
    // selected row.
    const bool selected = m_list.GetSelectedSchedule().IsValid();
    GlueEnableMenuItem(state->menu, kEditSchedule, selected);
    GlueEnableMenuItem(state->menu, kDeleteSchedule, selected);
}

bool CDashPayDates::OnDoMenuCommand(MenuCommandId command) {
    if (!Util::Ops::Verify(m_hFormMgr != nullptr, "m_hFormMgr != nullptr", kSource)) return false;
    EdListTag* schedules = GetPayScheduleListPtr();
    // The selection is read once, before a command can change the list, and tested again below:
    // edit or delete without a valid row changes nothing and still counts as handled.
    const CPaySchedule selected = m_list.GetSelectedSchedule();
    switch (command) {
        case kNewSchedule: EdListDoEdit(schedules); break;
        case kEditSchedule:
            if (selected.IsValid()) EdListDoEdit(schedules, selected.GetRecNum());
            break;
        case kDeleteSchedule:
            if (selected.IsValid()) EdListDoDelete(selected);
            break;
        // Commands that are not about schedules are passed on, and their result is returned
        // without refreshing the list.
        default: return VelPayDoCommand(static_cast<PayrollCommand>(command));
    }
    FormMgrRefreshObj(m_hFormMgr, kListObject);
    return true;
}

HRESULT CDashPayDates::SetNextDate(const DateType32& date, CBFunctor0 /*completion*/) {
    if (date != m_nextDate) m_nextDate = date;
    return S_OK;
}

// Makes a new binder on each call and keeps no pointer to it. The binder is given this pane's
// address, so it must not be used after the pane is gone. The const_cast is needed because the
// setter changes the pane while this method is const.
FOBinder<DateType32>* CDashPayDates::NextDateBinder() const {
    auto* pane = const_cast<CDashPayDates*>(this);
    return new FOBinder<DateType32>({pane, &CDashPayDates::SetNextDate}, {this, &CDashPayDates::GetNextDate});
}

void CDashPayDates::CanShowFtu(bool* canShow) const {
    *canShow = GetFundingModelFromDB() == FundingModel::DayBeforePayday && IsObjVisible(kListObject);
}

// Gives the area for the tip, or an empty rectangle while there is no form.
void CDashPayDates::GetPayscheduleListRect(CRect* rect) const {
    if (!m_hFormMgr) {
        *rect = {};
        return;
    }
    RECT header = FormMgrGetObjRect(m_hFormMgr, kListObject);
    // Only the width of two columns and the header's height are kept. A list at left 10 and top 40
    // with columns 90 and 60 wide gives right 160 and bottom 60, before GetTipRect adapts it.
    header.right = header.left + m_list.GetColWidth(PaySchedulesListCtrl::kNextPayDate) +
                   m_list.GetColWidth(PaySchedulesListCtrl::kStatus);
    header.bottom = header.top + kHeaderHeight;
    *rect = GetTipRect(header);
}
