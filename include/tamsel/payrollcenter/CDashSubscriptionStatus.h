#pragma once

#include <tamsel/payrollcenter/DashboardClientPane.h>

class CSubscriptionStatus;
class DDStatusInfo;

/// The pane that shows the state of the payroll subscription, and under it that of direct deposit.
/// There is meant to be one at a time. A copy shares its direct deposit line.
class TAMSEL_API CDashSubscriptionStatus : public DashboardClientPane {
public:
    CDashSubscriptionStatus();
    CDashSubscriptionStatus(const CDashSubscriptionStatus&) = default;
    CDashSubscriptionStatus& operator=(const CDashSubscriptionStatus&) = default;
    ~CDashSubscriptionStatus() override;

    /// The pane that was made last; null once any pane has been destroyed.
    static CDashSubscriptionStatus* GetDashSubscriptionStatus() { return pDashSubscriptionStatus; }
    /// Refreshes that pane, if there is one.
    static void RefreshLivePane(bool rebuild);

    /// Draws the pane afresh, after working the status out again if asked to. Nothing happens before the
    /// pane is laid out.
    void Refresh(bool rebuild);
    /// Asks the payroll service for news first.
    void ValidateAndRefresh();

    void Show() override { Refresh(true); }
    DashboardPaneType GetType() const override { return DashboardPaneType::SubscriptionStatus; }
    void OnMultiUserRefresh() override { Refresh(true); }
    /// Unlike the other panes, answers 1 when the layout succeeded.
    FormParam OnGetOffsets(const FormMessage& message) override;
    virtual bool OnGetHelpText(FormObjId id, ToolTipInfoTag* tip);

private:
    FormParam OnFormEvent(const FormMessage& message) override;

    void RefreshDisplay();
    void ShowStatusText(const CSubscriptionStatus& status);
    void ShowActionLink(const CSubscriptionStatus& status);
    /// False when there is none to show.
    bool ShowPlanChange();

    static CDashSubscriptionStatus* pDashSubscriptionStatus;

    std::shared_ptr<DDStatusInfo> m_ddStatus;
};
