/*
 * Works out a company's direct deposit state and shows it on a form as a caption, an icon and a
 * link. UpdateDDStatus reads the service record and stores a state and a tip number; the display
 * and help text methods only read these, so they reflect its last run. The status change receiver
 * refreshes dashboard panes and does not touch the stored state.
 */
#include "payrollcenter/pc_DDStatusInfo.h"

#include <tamsel/payrollcenter/CDashSubscriptionStatus.h>
#include <tamsel/payrollcenter/CDashWebViewer.h>

#include <velquin/base/Strings.h>
#include <velquin/forms/FormMgr.h>
#include <velquin/payroll/PayrollValidator.h>
#include <velquin/payroll/ServiceGuide.h>

#include <algorithm>
#include <array>

namespace {

using State = DDStatusInfo::State;

constexpr std::int16_t kToolTips = 129;

constexpr FormObjId kPanel = 117;
constexpr FormObjId kCaption = DDStatusInfo::kCaption;
constexpr FormObjId kVerifyLink = 122;
constexpr FormObjId kActivityLink = 123;
constexpr FormObjId kSignupLink = 124;
constexpr FormObjId kActiveIcon = 125;
constexpr FormObjId kAlertIcon = 126;
constexpr FormObjId kPendingIcon = 127;

struct Classification {
    FeatureStatus status;
    State state;
    std::int16_t toolTip;
};

// Pairs a feature status with the state and tip to store, so Applied gives AwaitingVerification
// and tip 132.
constexpr Classification kClassifications[] = {
    {FeatureStatus::Inactive, State::NotSignedUp, 134},
    {FeatureStatus::Applied, State::AwaitingVerification, 132},
    {FeatureStatus::Active, State::Active, 130},
    {FeatureStatus::Terminated, State::Terminated, 133},
    {FeatureStatus::Verified, State::Verified, 131},
};

// What the form shows for one state. A default Look shows no objects and keeps a white background.
struct Look {
    /// Zero where there is no more to show.
    std::array<FormObjId, 3> shown{};
    GlueFont font = GetLumoFontPlain();
    RGBColor background = kWhite;
};

// PartOfTaxService, DiskService and NotOffered take the default branch and so show nothing.
constexpr Look LookOf(State state) {
    switch (state) {
        case State::Active: return {{kCaption, kActiveIcon, kActivityLink}};
        case State::AwaitingVerification: return {{kCaption, kPendingIcon, kVerifyLink}, GetLumoFontBold()};
        case State::Verified: return {{kCaption, kPendingIcon}, GetLumoFontBold()};
        case State::Terminated: return {.shown = {kCaption, kSignupLink}, .background = kLightGrey};
        case State::NotSignedUp: return {.shown = {kSignupLink}, .background = kLightGrey};
        default: return {};
    }
}

bool SubscriptionNeedsAttention() {
    using enum SubscriptionCode;
    const SubscriptionCode code = PayrollValidator::GetPayrollValidator()->GetStatusCode();
    return code == CardRefused || code == Expired || code == Invalid || code == Cancelled;
}

}  // namespace

void DDStatusInfo::UpdateDDStatus() {
    const ClassicPayrollService* record = CachedClassicServiceRecord();
    const std::int32_t feature = record ? record->GetIndexByFeatureCode("DD") : WKRService::kNoFeature;
    if (feature == WKRService::kNoFeature) {
        m_state = State::NotOffered;
    } else {
        const auto* found =
            std::ranges::find(kClassifications, record->GetFeatureStatus(feature), &Classification::status);
        // A status that the table lacks leaves the earlier state and tip in place.
        if (found != std::end(kClassifications)) {
            m_state = found->state;
            m_stringId = found->toolTip;
        }
    }
    // These two checks come last so that they override the record. If both hold, DiskService wins.
    if (IsFeatureIncluded(FSFeature::TaxService)) m_state = State::PartOfTaxService;
    if (EmployeeManagement::SubscriptionDrivenBehaviors::ShouldDDStatusShowAsDisk())
        m_state = State::DiskService;
}

void DDStatusInfo::UpdateDDStatusDisplay(FormMgrTag* form) const {
    // A refused, expired, invalid or cancelled subscription blanks the line whatever the stored
    // state is.
    const Look look = SubscriptionNeedsAttention() ? Look{} : LookOf(m_state);
    // Objects outside the look are hidden explicitly, so none lingers from an earlier state.
    // Verified lists 118, 127 and a zero: the caption and pending icon show, the other five hide,
    // and the zero matches no id.
    for (const FormObjId id :
         {kCaption, kActiveIcon, kPendingIcon, kAlertIcon, kActivityLink, kVerifyLink, kSignupLink})
        FormMgrShowObj(form, id, std::ranges::count(look.shown, id) > 0);
    FormObjSetFont(FormMgrGetObjHandle(form, kCaption), look.font);
    FormMgrSetObjColor(form, kPanel, {GetLumoColor(LumoColor::StatusText), look.background});
}

Util::TString DDStatusInfo::GetDDStatusHelpText() const {
    return Util::LoadText(GetVelPInstance(), {kToolTips, m_stringId});
}

void DDStatusInfo::DDStatusChanged::OnNotify(const CNotifyPayrollSvcStatusChange* /*change*/) {
    CDashSubscriptionStatus::RefreshLivePane(/*rebuild=*/false);
    CDashWebViewer::OnUpdate(DashboardPaneType::PayEmployeesPage);
}
