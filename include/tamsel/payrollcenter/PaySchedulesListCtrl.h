#pragma once

#include <tamsel/frame/RowList.h>

#include <velquin/company/CPaySchedule.h>

struct PayScheduleRow {
    /// Sorting moves the rows about: this says which schedule a row is.
    RecordNumber recNum;
    /// The day by which the next payroll must be run.
    DateType32 nextPayDate;
    /// "In Progress", or how soon the next pay date is.
    Util::TString statusText;
    Util::TString name;
    Util::TString periodText;
    /// The date of the next paychecks.
    DateType32 nextActualPayDate;
};

/// The pay schedules that are not hidden, with their next pay dates.
class TAMSEL_API PaySchedulesListCtrl final : public RowList<PayScheduleRow> {
public:
    enum ColumnIndex { kNextPayDate, kStatus, kName, kPeriod, kRunBy };

    PaySchedulesListCtrl();
    /// Forgets which schedules have a payroll in progress.
    ~PaySchedulesListCtrl() override;

    /// Also loads the rows.
    void Initialize(FormMgrTag* form);

    /// Notes the schedules whose scheduled payroll is in progress, for every list.
    static void CollectInProgressSchedules();
    static bool IsScheduleInProgress(RecordNumber schedule);
    void PopulatePaySchedules();

    /// Not valid while no row is selected.
    CPaySchedule GetSelectedSchedule() const;
    /// The start button reads "Resume Scheduled P&ayroll" while a schedule in progress is selected.
    void UpdateScheduledPayrollButton() const;

    /// The list's part of its pane's sub-form procedure, and of its handling of a changed count of rows: the
    /// events of the list object, after which the start button says whether the selected schedule is in
    /// progress. Answers 0 for another object, or when the form has no pane.
    static FormParam PayDatesListSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                             FormObjId id, FormParam first, FormParam second);

private:
    const Columns& GetColumns() const override;
};
