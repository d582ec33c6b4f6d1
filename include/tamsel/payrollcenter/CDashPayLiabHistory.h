#pragma once

#include <tamsel/payrollcenter/PayLiabHistoryAllPaymentsListCtrl.h>
#include <tamsel/payrollcenter/PayLiabHistoryEPaymentsListCtrl.h>
#include <tamsel/payrollcenter/TabbedPane.h>

#include <velquin/base/Notify.h>
#include <velquin/company/TransactionEvents.h>
#include <velquin/payroll/ServiceEvents.h>

/// The pane of paid liabilities: all payments of the last 180 days on one tab, the e-payments with what the
/// agencies made of them on the other. Its status is that of all payments.
class TAMSEL_API CDashPayLiabHistory : public TabbedPane,
                                       public CNotify<CNotifyDataTransChanged>,
                                       public CNotify<CNotifySentOnlinePayroll> {
public:
    static constexpr FormObjId kAllPaymentsTab = 11436;
    static constexpr FormObjId kEPaymentsTab = 11437;

    CDashPayLiabHistory();

    // The procedures of the two pages.
    static FormParam AllPaymentsSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                            FormObjId id, FormParam first, FormParam second);
    static FormParam EPaymentsSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                                          FormParam first, FormParam second);

    PayrollCenter::Status GetStatus() const { return m_allPayments.GetStatus(); }
    void UpdateStatus() { m_allPayments.GetPayrollSentState(); }
    void Notify() const { m_allPayments.Notify(); }
    void SetSubTabHandle(SubTabTag* subTab) { m_allPayments.SetSubTabHandle(subTab); }
    /// The e-payments load afresh the next time that their tab is shown.
    HRESULT OnDataChanged();

    DashboardPaneType GetType() const override { return DashboardPaneType::LiabilityHistory; }
    void OnPayrollDatesSystemTimeChanged() override;
    FormParam OnGetOffsets(const FormMessage& message) override;

    void OnNotify(const CNotifyDataTransChanged* change) override;
    void OnNotify(const CNotifySentOnlinePayroll* /*sent*/) override { RefreshAllPayments(); }

    const PayLiabHistoryAllPaymentsListCtrl& GetAllPaymentsList() const { return m_allPayments; }
    const PayLiabHistoryEPaymentsListCtrl& GetEPaymentsList() const { return m_ePayments; }

private:
    std::vector<Page> GetPages() override;
    void OnRefreshPage(FormObjId tabId) override;

    void RefreshAllPaymentsList();
    void RefreshEPaymentsList();
    /// Its status as well as its rows.
    void RefreshAllPayments();

    PayLiabHistoryAllPaymentsListCtrl m_allPayments;
    PayLiabHistoryEPaymentsListCtrl m_ePayments;
};
