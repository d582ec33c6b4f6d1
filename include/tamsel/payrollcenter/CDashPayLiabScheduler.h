#pragma once

#include <tamsel/payrollcenter/DashboardClientPane.h>
#include <tamsel/payrollcenter/SchedLiabListCtrl.h>
#include <tamsel/payrollcenter/SubTabStatus.h>

#include <velquin/company/CAccnt.h>
#include <velquin/windows/Geometry.h>

/// The pane of the liabilities that the company owes: tick them, and pay them.
class TAMSEL_API CDashPayLiabScheduler : public DashboardClientPane, public SubTabStatus {
public:
    static constexpr FormObjId kPayNowButton = 109;
    static constexpr FormObjId kReminderButton = 402;

    CDashPayLiabScheduler();
    CDashPayLiabScheduler(const CDashPayLiabScheduler&) = delete;
    CDashPayLiabScheduler& operator=(const CDashPayLiabScheduler&) = delete;
    ~CDashPayLiabScheduler() override;

    /// The pane that lives now, or null.
    static CDashPayLiabScheduler* GetInstance() { return pCDashPayLiabScheduler; }

    void Show() override;
    void Hide() override;
    void UpdateStatus();
    /// Says why nothing can be paid, or what is still to be set up.
    void MaybeShowFeedbackText();
    /// Closes the pane, as when its model could not be built, once laid out.
    void OnModelFailed();
    /// Opens the details of the selected liability.
    void DoScheduledLiabDetailReport();
    void CanShowFtu(bool* canShow) const;
    void GetPayLiabExportButtonRect(CRect* rect) const;

    DashboardPaneType GetType() const override { return DashboardPaneType::ScheduledLiabilities; }
    FormClickReturnType OnObjClick(FormObjId id, FormParam first, FormParam second,
                                   std::int16_t* extra) override;
    void OnPayrollDatesSystemTimeChanged() override;
    void OnMultiUserRefresh() override;
    void OnAddNotification() override;
    void OnRemoveNotification() override;
    FormParam OnGetOffsets(const FormMessage& message) override;
    /// Sorts the list, and answers 0.
    FormParam OnHeaderClick(const FormMessage& message) override;
    FormObjId OnDoubleClick(FormObjId id) override;

    SchedLiabListCtrl& GetSchedLiabList() { return m_list; }

    static CDashPayLiabScheduler* pCDashPayLiabScheduler;
    static bool isDoubleClick;

protected:
    void ZeroTotal(FormMgrTag* form);
    FormParam OnFormEvent(const FormMessage& message) override;
    PayrollCenterList* GetList() override { return &m_list; }

private:
    void CountSchedAndNonSchedItems();
    bool DisplayedNoSelectionMsg();
    void DoScheduledLiabPayNow();
    UpcomingPayment* GetListDataForSelectedRow() const { return m_list.GetSelectedPayment(); }
    /// Made with the first layout or status, and kept as long as the pane.
    IFilingsAndPaymentsModel& Model();
    /// Has the model read the transactions the first time; later, only tell its listeners again. Answers as
    /// InitializeUpcomingPayments.
    HRESULT BuildModel();
    /// A bank account that can pay, the user's choice if need be; not valid when there is none.
    CAccnt ChoosePayingAccount();

    std::int32_t m_currentRow = 0;
    bool m_laidOut = false;
    SchedLiabListCtrl m_list;
    std::unique_ptr<IFilingsAndPaymentsModel> m_model;
    std::int32_t m_nonScheduledCount = 0;
    std::int32_t m_scheduledCount = 0;
    std::int32_t m_restrictedCount = 0;
};
