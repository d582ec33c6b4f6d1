/*
 * Turns the text IDs that a subscription status holds into words for the pane, loading them from
 * two string lists and copying them into the caller's buffers. The display ID does double duty: it
 * picks the status line from one list and the tooltip from the other, and its match against the
 * Summary constants decides which arguments the text is formatted with. A new summary whose text
 * takes arguments therefore needs its ID added to the conditions here.
 */
#include "payrollcenter/pc_SubscriptionStatus.h"

#include <velquin/base/Strings.h>
#include <velquin/payroll/ServiceGuide.h>

#include <cstdio>

namespace {

constexpr std::int16_t kStatusTexts = 8425;
constexpr std::int16_t kToolTips = 128;

Util::TString Text(std::int16_t list, std::uint16_t id) {
    return Util::LoadText(GetVelPInstance(), {list, static_cast<std::int16_t>(id)});
}

// snprintf cuts the text to fit and still ends it with a null, so a length of 8 turns "Payroll
// Service" into "Payroll". A null buffer or a length of zero or less writes nothing.
void CopyToFit(char* buffer, int length, const Util::TString& text) {
    if (buffer && length > 0) std::snprintf(buffer, length, "%s", text.c_str());
}

Util::TString RecordDate(DateType32 (ClassicPayrollService::*date)() const) {
    // With no cached record the null date is formatted, so callers need no check of their own.
    const ClassicPayrollService* record = CachedClassicServiceRecord();
    return DateToString(record ? (record->*date)() : NullDate(), YearFormat::Preferred);
}

}  // namespace

void CSubscriptionStatus::GetDisplayText(char* buffer, int length) const {
    using namespace Summary;
    Util::TString text = Text(kStatusTexts, m_displayTextID);
    // kActive and kUnexamined share ID 109, so the ID alone does not tell them apart; the service
    // is named only if there is also a valid record.
    const bool namesService = m_displayTextID == kActive.displayText ||
                              m_displayTextID == kCardToConfirm.displayText ||
                              m_displayTextID == kRenewalDueSoon.displayText;
    if (namesService && ValidServiceRecord()) text.Format(text, m_shortServiceName.c_str());
    CopyToFit(buffer, length, text);
}

void CSubscriptionStatus::GetLinkText(char* buffer, int length) const {
    CopyToFit(buffer, length, Text(kStatusTexts, m_linkTextID));
}

void CSubscriptionStatus::GetPayStatusToolTipText(char* buffer, int length) const {
    using namespace Summary;
    Util::TString text = Text(kToolTips, m_displayTextID);
    const char* service = m_serviceName.c_str();
    switch (m_displayTextID) {
        case kActive.displayText:
        case kNotValidated.displayText:
        case kCardExpired.displayText:
        case kCardExpiring.displayText:
        case kLapsed.displayText:
        case kRenewalDueSoon.displayText: text.Format(text, service); break;
        case kNoCard.displayText:
        case kCardToConfirm.displayText:
            text.Format(text, service, RecordDate(&ClassicPayrollService::GetCpServiceNextBillDate).c_str());
            break;
        case kInGracePeriod.displayText:
            text.Format(text, service,
                        RecordDate(&ClassicPayrollService::GetEffectiveServiceEndDate).c_str());
            break;
        default: break;
    }
    CopyToFit(buffer, length, text);
}

// The buffer must hold at least kTextSize bytes, as no length is passed in.
void CSubscriptionStatus::GetServiceTypeText(char* buffer) const {
    CopyToFit(buffer, kTextSize, m_serviceName);
}

Util::TString CSubscriptionStatus::GetPayrollSubscriptionType() const {
    using enum PayrollMenuState;
    const PayrollMenuState state = PayrollCDS::GetPayrollMenuState();
    if (state == None || state == NotSetUp) return "NONE";
    if (state == Manual) return "MANUAL";
    if (state >= FirstDoItYourself && state <= LastDoItYourself) return "DIY";
    if (state >= FirstAssisted && state <= LastAssisted) return "ASSISTED";
    return {};
}
