#include <tamsel/payrollcenter/CDashPayDates.h>
#include <tamsel/payrollcenter/CPayrollDates.h>
#include <tamsel/payrollcenter/PaySchedulesListCtrl.h>
#include <tamsel/payrollcenter/RowStatus.h>

#include <velquin/base/Clock.h>
#include <velquin/company/CName.h>
#include <velquin/company/DQEWrapper.h>
#include <velquin/forms/FormMgr.h>

#include <algorithm>

namespace {

constexpr FormObjId kListObject = 11427;
constexpr LayoutId kColumnsResource = 11426;
constexpr FormObjId kStartButton = 102;

/// The schedules whose scheduled payroll is in progress. Every list reads the same.
std::vector<RecordNumber> s_payScheduleMarks;

std::vector<RecordNumber> EmployeesWithPayrollInProgress() {
    DQEWrapper query;
    query.SetTrans(DQE::Table::Paychecks);
    query.SetTrans(DQE::Table::PayrollsInProgress);
    query.SetSelect(DQE::Paycheck::kEmployee);
    const DQE::Statement inProgress =
        query.SetStatement(DQE::Paycheck::kIsInProgress, DQE::SelectOp::Equal, std::int64_t{1});
    const DQE::Statement hasEmployee =
        query.SetStatement(DQE::Paycheck::kEmployee, DQE::SelectOp::NotEqual, std::int64_t{0});
    query.SetStatement(hasEmployee, DQE::JoinOp::And, inProgress);
    std::vector<RecordNumber> employees;
    if (query.DoQuery().Failed()) return employees;
    for (const DQE::IDBResultSetRow& row : query.Rows()) {
        const CPayrollEmployee employee(row.GetInt(0));
        if (employee.IsValid() && !employee.GetIsHidden()) employees.push_back(employee.GetRecNum());
    }
    return employees;
}

RecordNumber PayScheduleOf(RecordNumber employee) {
    DQEWrapper query;
    query.SetTrans(DQE::Table::EmployeePaySchedules);
    query.SetSelect(DQE::EmployeePaySchedule::kPaySchedule);
    query.SetStatement(DQE::EmployeePaySchedule::kEmployee, DQE::SelectOp::Equal, std::int64_t{employee});
    return query.DoQuery().Succeeded() && query.First() ? query.First()->GetInt(0) : 0;
}

Util::TString PeriodText(const CPaySchedule& schedule) {
    return DateToString(schedule.GetPayPeriodBeginDate(), YearFormat::Preferred) + " - " +
           DateToString(schedule.GetPayPeriodEndDate(), YearFormat::Preferred);
}

}  // namespace

PaySchedulesListCtrl::PaySchedulesListCtrl()
    : RowList({kListObject, kColumnsResource, "pc_PaySchedulesListCtrl", "default case"}) {}

PaySchedulesListCtrl::~PaySchedulesListCtrl() { s_payScheduleMarks.clear(); }

void PaySchedulesListCtrl::Initialize(FormMgrTag* form) {
    PayrollCenterList::Initialize(form);
    CollectInProgressSchedules();
    PopulatePaySchedules();
}

const PaySchedulesListCtrl::Columns& PaySchedulesListCtrl::GetColumns() const {
    static const Columns kColumns = {
        DateColumn(&PayScheduleRow::nextPayDate),
        // Sorts by the date behind the text, so that overdue schedules come first.
        {.text = &PayScheduleRow::statusText,
         .order = SmallestFirst(&PayScheduleRow::nextPayDate),
         .style = [](const PayScheduleRow& /*row*/,
                     const Cell& cell) { DrawPaymentStatusIcon(cell.device, cell.rect, cell.text); }},
        TextColumn(&PayScheduleRow::name),
        TextColumn(&PayScheduleRow::periodText),
        DateColumn(&PayScheduleRow::nextActualPayDate),
    };
    return kColumns;
}

void PaySchedulesListCtrl::CollectInProgressSchedules() {
    s_payScheduleMarks.clear();
    if (CPayrollDates::VisiblePaySchedules().GetTotal() == 0) return;
    for (const RecordNumber employee : EmployeesWithPayrollInProgress())
        if (const RecordNumber schedule = PayScheduleOf(employee)) s_payScheduleMarks.push_back(schedule);
}

bool PaySchedulesListCtrl::IsScheduleInProgress(RecordNumber schedule) {
    return std::ranges::find(s_payScheduleMarks, schedule) != s_payScheduleMarks.end();
}

void PaySchedulesListCtrl::PopulatePaySchedules() {
    std::vector<PayScheduleRow> rows;
    for (const CPaySchedule& schedule : CPayrollDates::VisiblePaySchedules()) {
        const DateType32 nextPayDate = schedule.GetNextActualPayDate(true);
        rows.push_back({
            .recNum = schedule.GetRecNum(),
            .nextPayDate = nextPayDate,
            .statusText = IsScheduleInProgress(schedule.GetRecNum())
                              ? GetStatusText(RowStatus::InProgress)
                              : FormatDueText(nextPayDate, GetSystemDate()),
            .name = schedule.GetName(),
            .periodText = PeriodText(schedule),
            .nextActualPayDate = schedule.GetNextActualPayDate(false),
        });
    }
    SetRows(std::move(rows));
}

CPaySchedule PaySchedulesListCtrl::GetSelectedSchedule() const {
    const PayScheduleRow* row = SelectedRow();
    return row ? CPaySchedule(row->recNum) : CPaySchedule();
}

void PaySchedulesListCtrl::UpdateScheduledPayrollButton() const {
    if (!m_hFormMgr) return;
    const CPaySchedule schedule = GetSelectedSchedule();
    const bool inProgress = schedule.IsValid() && IsScheduleInProgress(schedule.GetRecNum());
    FormMgrSetObjTitle(m_hFormMgr, kStartButton,
                       inProgress ? "Resume Scheduled P&ayroll" : "Start Scheduled Payroll");
}

FormParam PaySchedulesListCtrl::PayDatesListSubFormProc(FormMgrTag* form, FormEvent event,
                                                        FormObjTag* /*object*/, FormObjId id, FormParam first,
                                                        FormParam second) {
    auto* pane =
        dynamic_cast<CDashPayDates*>(static_cast<DashboardClientPane*>(SubFormGetRefConFromFormMgr(form)));
    if (!pane || id != kListObject) return 0;
    PaySchedulesListCtrl& list = pane->GetPaySchedulesList();
    // A new selection, or the list's focus.
    if (event == FormEvent::ValueChanged || event == FormEvent::Focus) list.UpdateScheduledPayrollButton();
    return list.FormMsgHandler(event, first, second);
}
