#pragma once

#include <tamsel/export.h>

#include <velquin/base/Callback.h>
#include <velquin/company/CPaySchedule.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/RecordNumber.h>
#include <velquin/windows/Types.h>

class DashboardClientPane;

/// A view of the pay schedules: the pay-dates pane. It leaves the hub when it is destroyed.
class TAMSEL_API PayDatesView {
public:
    virtual ~PayDatesView();

    /// A pay schedule, an employee or the system date has changed.
    virtual HRESULT OnDataChanged(CBFunctor0 completion) = 0;

protected:
    /// Creates the hub when there is none.
    void SubscribeToPayDates();
};

/// The hub through which the panes learn that pay dates may have changed. Subscribers are called in the
/// order in which they came, and may come or go while that happens.
class TAMSEL_API CPayrollDates {
public:
    CPayrollDates() = default;
    CPayrollDates(const CPayrollDates&) = default;
    CPayrollDates& operator=(const CPayrollDates&) = default;
    /// The hub that Create made goes with Delete, or else when the library unloads.
    virtual ~CPayrollDates();

    static void Create();
    /// Ends every subscription.
    static void Delete();
    /// Null while there is none.
    static CPayrollDates* GetPayrollDates() { return pCPD; }

    static bool AddViewSubscriber(PayDatesView* subscriber);
    static bool AddViewSubscriber(DashboardClientPane* subscriber);
    static void RemoveViewSubscriber(PayDatesView* subscriber);
    static void RemoveViewSubscriber(DashboardClientPane* subscriber);

    /// Tells the pay-dates views.
    void Refresh();
    /// Tells the other panes.
    void NotifySystemDateTimeChanged();

    /// The pay schedules that are not hidden, in list order. There need be no hub: a pay-dates pane that
    /// goes deletes it, and another may still ask.
    static EdListViewIter<CPaySchedule> VisiblePaySchedules();

    // The first two leave hidden schedules out. A schedule that is not found is left not valid.
    int getNumPaySchedules() const;
    void getPayScheduleAt(int index, CPaySchedule* schedule) const;
    void getPayScheduleByRecNum(RecordNumber recNum, CPaySchedule* schedule) const;

    static CPayrollDates* pCPD;
};
