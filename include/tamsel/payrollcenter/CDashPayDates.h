#pragma once

#include <tamsel/payrollcenter/CPayrollDates.h>
#include <tamsel/payrollcenter/DashboardClientPane.h>
#include <tamsel/payrollcenter/PaySchedulesListCtrl.h>
#include <tamsel/payrollcenter/SubTabStatus.h>

#include <velquin/forms/FOBinder.h>
#include <velquin/windows/Geometry.h>

/// The pane of upcoming payrolls: the pay schedules, and the buttons that start a payroll.
/// Its status is due while a scheduled payroll is in progress or due today, and overdue when one is late.
class TAMSEL_API CDashPayDates : public DashboardClientPane, public SubTabStatus, public PayDatesView {
public:
    CDashPayDates();
    /// Ends the subscriptions of every pane to the hub of payroll dates.
    ~CDashPayDates() override;

    void Show() override;
    void UpdateStatus();
    HRESULT OnDataChanged(CBFunctor0 completion) override;

    HRESULT SetNextDate(const DateType32& date, CBFunctor0 completion);
    /// The caller deletes it.
    FOBinder<DateType32>* NextDateBinder() const;

    /// Whether to show the tip about the day-before funding of direct deposit.
    void CanShowFtu(bool* canShow) const;
    /// Around the first two columns of the list's header.
    void GetPayscheduleListRect(CRect* rect) const;

    DashboardPaneType GetType() const override { return DashboardPaneType::PayDates; }
    FormClickReturnType OnObjClick(FormObjId id, FormParam first, FormParam second,
                                   std::int16_t* extra) override;
    void OnMultiUserRefresh() override { OnDataChanged({}); }
    FormParam OnGetOffsets(const FormMessage& message) override;
    void OnSetMenuState(SetMenuStateTag* state) override;
    bool OnDoMenuCommand(MenuCommandId command) override;
    FormObjId OnDoubleClick(FormObjId id) override;
    FormParam OnHeaderClick(const FormMessage& message) override;

    PaySchedulesListCtrl& GetPaySchedulesList() { return m_list; }

private:
    FormParam OnFormEvent(const FormMessage& message) override;
    PayrollCenterList* GetList() override { return &m_list; }

    void OnElementsCountChanged(const FormMessage& message);
    FormClickReturnType StartScheduledPayroll();
    const DateType32& GetNextDate() const { return m_nextDate; }

    DateType32 m_nextDate = {};
    FormObjTag* m_hSubFormObj = nullptr;
    PaySchedulesListCtrl m_list;
};
