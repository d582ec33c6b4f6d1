/*
 * Shows the payroll subscription state on the dashboard as an icon, a status text and either a
 * plan-change message or an action link. The facts come from the shared CSubscriptionStatus and
 * from a DDStatusInfo that the pane holds. Notifications and outside callers reach the pane
 * through a static pointer to the live one, so they do nothing when there is none. A refresh first
 * brings the data up to date, then draws the subscription part and last the direct-deposit part.
 */
#include "frame/SubscriptionPane.h"
#include "payrollcenter/pc_DDStatusInfo.h"
#include "payrollcenter/pc_PlanChange.h"

#include <tamsel/payrollcenter/CDashSubscriptionStatus.h>
#include <tamsel/payrollcenter/CSubscriptionStatus.h>

namespace {

using Indicator = SubscriptionStatusIndicatorType;
using LinkAction = SubscriptionStatusLinkActionType;

constexpr LayoutId kLayout = 8420;
constexpr FormObjId kStatusText = 103;
constexpr FormObjId kAlertIcon = 120;
constexpr FormObjId kPlanChangeText = 137;
constexpr FormObjId kPlanChangeLink = 138;

// ShowIcon walks this table, so an indicator without an entry leaves every icon in it hidden.
constexpr std::pair<Indicator, FormObjId> kIcons[] = {
    {Indicator::Good, 119}, {Indicator::RedAlert, kAlertIcon}, {Indicator::Notice, 121}};

// Pairs an action with its link object on the form. An action that is missing here gets no link at
// all.
constexpr std::pair<LinkAction, FormObjId> kActionLinks[] = {
    {LinkAction::Information, 107},    {LinkAction::Account, 110},      {LinkAction::PayrollOptions, 106},
    {LinkAction::AssistedSignup, 108}, {LinkAction::PayrollSetup, 109}, {LinkAction::Billing, 113},
    {LinkAction::Renewal, 114},
};

constexpr GlueFont kPlanChangeFont = GlueGetFont(10, GlueFont::kNormalWeight);
constexpr std::int32_t kToolTipWidth = 200;
constexpr int kLinkTextSize = 256;

template <class Payload>
class RedrawingReceiver final : public CNotify<Payload> {
    void OnNotify(const Payload* /*payload*/) override {
        // Redraws from what CSubscriptionStatus already holds, without rebuilding it.
        CDashSubscriptionStatus::RefreshLivePane(/*rebuild=*/false);
    }
};

using PayrollSubscriptionStatusChanged = RedrawingReceiver<CNotifyPayrollSvcStatusChange>;
using UpdatePayrollCalled = RedrawingReceiver<CUpdatePayrollCalled>;

void ValidateLivePane() {
    if (CDashSubscriptionStatus* pane = CDashSubscriptionStatus::GetDashSubscriptionStatus())
        pane->ValidateAndRefresh();
}

void ShowIcon(FormMgrTag* form, Indicator shown) {
    // Sets each icon on or off in the same pass, so the icon shown earlier does not stay beside
    // the new one.
    for (const auto& [indicator, icon] : kIcons) FormMgrShowObj(form, icon, indicator == shown);
}

void WriteInBlack(FormObjTag* object, GlueFont font) {
    FormObjSetColor(object, &kBlack, nullptr);
    FormObjSetFont(object, font);
}

}  // namespace

CDashSubscriptionStatus* CDashSubscriptionStatus::pDashSubscriptionStatus = nullptr;

CDashSubscriptionStatus::CDashSubscriptionStatus() {
    // Done here so that the first layout can refresh without a rebuild.
    CSubscriptionStatus::GetInstance()->Rebuild();
    // Made once, with the first pane, and kept until the program ends. The receivers hold no pane;
    // they look up the live one at each notification, so panes may come and go.
    static PayrollSubscriptionStatusChanged statusReceiver;
    m_ddStatus = std::make_shared<DDStatusInfo>();
    static UpdatePayrollCalled updateReceiver;
    pDashSubscriptionStatus = this;
    // Gives other code the two entry points without a pointer to this pane. Both look up the live
    // pane when called.
    SetSubscriptionPaneCalls({.refresh = RefreshLivePane, .validateAndRefresh = ValidateLivePane});
}

CDashSubscriptionStatus::~CDashSubscriptionStatus() { pDashSubscriptionStatus = nullptr; }

void CDashSubscriptionStatus::RefreshLivePane(bool rebuild) {
    if (pDashSubscriptionStatus) pDashSubscriptionStatus->Refresh(rebuild);
}

void CDashSubscriptionStatus::Refresh(bool rebuild) {
    // Before layout there is no form to draw on, and the rebuild is skipped too.
    if (!m_hFormMgr) return;
    if (rebuild) CSubscriptionStatus::GetInstance()->Rebuild();
    // Has to precede the drawing: UpdateDDStatusDisplay at the end shows the state fetched here.
    m_ddStatus->UpdateDDStatus();
    RefreshDisplay();
    m_ddStatus->UpdateDDStatusDisplay(m_hFormMgr);
}

void CDashSubscriptionStatus::ValidateAndRefresh() {
    // The service information is updated first, so that the rebuild inside Refresh can work from
    // it.
    UpdatePayrollInfoEx(WhatClassicService());
    Refresh(true);
}

FormParam CDashSubscriptionStatus::OnGetOffsets(const FormMessage& /*message*/) {
    const RGBColor text = GetLumoColor(LumoColor::StatusText);
    const bool laidOut =
        LayOut(kLayout, {.colors = {{text, kWhite}, {text, kLightGrey}, {text, kLightGrey}}}) == 0;
    FormMgrHideObj(m_hFormMgr, kAlertIcon);
    Refresh(false);
    return laidOut;
}

// Only the status text and the direct-deposit caption have a tip, the latter just while
// verification is awaited. Other objects get the width and no text, and the answer is still true.
bool CDashSubscriptionStatus::OnGetHelpText(FormObjId id, ToolTipInfoTag* tip) {
    *tip = {.width = kToolTipWidth};
    if (id == kStatusText) {
        char text[CSubscriptionStatus::kToolTipSize];
        CSubscriptionStatus::GetInstance()->GetPayStatusToolTipText(text, sizeof text);
        tip->text = text;
    } else if (id == DDStatusInfo::kCaption &&
               m_ddStatus->GetState() == DDStatusInfo::State::AwaitingVerification) {
        tip->text = m_ddStatus->GetDDStatusHelpText();
    }
    return true;
}

FormParam CDashSubscriptionStatus::OnFormEvent(const FormMessage& message) {
    // Handled here because the base pane has no case for help text and would offer it to a list.
    if (message.event != FormEvent::HelpText) return DashboardClientPane::OnFormEvent(message);
    return OnGetHelpText(message.id, FromFormParam<ToolTipInfoTag>(message.first));
}

void CDashSubscriptionStatus::RefreshDisplay() {
    if (!Util::Ops::Verify(m_hFormMgr != nullptr, "m_hFormMgr != nullptr", kSubscriptionPaneSource)) return;
    // ShowActionLink shows links but hides none, so a link from the previous state has to be
    // cleared first.
    for (const auto& [action, link] : kActionLinks) FormMgrHideObj(m_hFormMgr, link);
    FormMgrHideObj(m_hFormMgr, kPlanChangeLink);

    const CSubscriptionStatus& status = *CSubscriptionStatus::GetInstance();
    ShowIcon(m_hFormMgr, status.GetOverallStatus());
    ShowStatusText(status);
    // A pending plan change takes the place of the action link; the two are not shown together.
    if (!ShowPlanChange()) ShowActionLink(status);
}

void CDashSubscriptionStatus::ShowStatusText(const CSubscriptionStatus& status) {
    FormObjTag* object = FormMgrGetObjHandle(m_hFormMgr, kStatusText);
    WriteInBlack(object,
                 status.GetOverallStatus() == Indicator::Good ? GetLumoFontPlain() : GetLumoFontBold());
    char text[CSubscriptionStatus::kTextSize];
    status.GetDisplayText(text, sizeof text);
    // When there is no display text, the title already on the form stays.
    if (*text != '\0') FormObjSetTitle(object, text);
}

void CDashSubscriptionStatus::ShowActionLink(const CSubscriptionStatus& status) {
    char text[kLinkTextSize];
    status.GetLinkText(text, sizeof text);
    for (const auto& [action, link] : kActionLinks) {
        // The link's text was fetched once above and goes to the object whose action matches the
        // current one.
        if (action != status.GetLinkAction()) continue;
        FormMgrShowObj(m_hFormMgr, link);
        FormMgrSetObjTitle(m_hFormMgr, link, text);
    }
}

bool CDashSubscriptionStatus::ShowPlanChange() {
    const std::optional<Util::TString> message = PendingPlanChangeMessage();
    FormObjTag* object = FormMgrGetObjHandle(m_hFormMgr, kPlanChangeText);
    // A message that the user has dealt with must not stay behind.
    FormObjSetTitle(object, message.value_or(Util::TString()));
    // Returning false lets the caller show the action link instead. The title has been emptied by
    // then, and the link was hidden by RefreshDisplay.
    if (!message || !object) return false;

    WriteInBlack(object, kPlanChangeFont);
    FormMgrShowObj(m_hFormMgr, kPlanChangeLink);
    // Overrides the icon that RefreshDisplay chose from the overall status, so it has to run after
    // that choice.
    ShowIcon(m_hFormMgr, Indicator::RedAlert);
    return true;
}
