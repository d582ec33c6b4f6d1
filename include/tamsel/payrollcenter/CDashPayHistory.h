#pragma once

#include <tamsel/payrollcenter/DashboardClientPane.h>
#include <tamsel/payrollcenter/PayHistoryListCtrl.h>

#include <velquin/base/Notify.h>
#include <velquin/company/TransactionEvents.h>
#include <velquin/payroll/ServiceEvents.h>
#include <velquin/windows/Geometry.h>

/// The pane of recent payrolls. It keeps its list current as paychecks change and payroll data is sent, and
/// its status is the list's.
class TAMSEL_API CDashPayHistory : public DashboardClientPane,
                                   public CNotify<CNotifyDataTransChanged>,
                                   public CNotify<CNotifySentOnlinePayroll>,
                                   public CNotify<CNotifyPayrollSvcStatusChange> {
public:
    static constexpr FormObjId kDirectDepositStatusButton = 302;

    CDashPayHistory();

    void Show() override;
    PayrollCenter::Status GetStatus() const { return m_list.GetStatus(); }
    void UpdateStatus() { m_list.GetDirectDepositStatus(); }
    void Notify() const { m_list.NotifySubTab(); }
    HRESULT OnDataChanged();
    void SetSubTabHandle(SubTabTag* subTab) { m_list.SetSubTabHandle(subTab); }
    void SetDDStatusButton();
    void CanShowFtu(bool* canShow) const { *canShow = IsObjVisible(kDirectDepositStatusButton); }
    void GetDdStatusButtonRect(CRect* rect) const { *rect = GetTipRect(kDirectDepositStatusButton); }

    DashboardPaneType GetType() const override { return DashboardPaneType::PayrollHistory; }
    void OnPayrollDatesSystemTimeChanged() override;
    void OnMultiUserRefresh() override { OnDataChanged(); }
    FormParam OnGetOffsets(const FormMessage& message) override;

    void OnNotify(const CNotifyDataTransChanged* change) override;
    void OnNotify(const CNotifySentOnlinePayroll* /*sent*/) override { OnDataChanged(); }
    void OnNotify(const CNotifyPayrollSvcStatusChange* /*change*/) override;

    const PayHistoryListCtrl& GetPayHistoryList() const { return m_list; }
    PayHistoryListCtrl& GetPayHistoryList() { return m_list; }

private:
    PayrollCenterList* GetList() override { return &m_list; }

    PayHistoryListCtrl m_list;
};
