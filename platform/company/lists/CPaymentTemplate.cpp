/*
 * Holds the process-wide PaymentRules pointer, and names, schedules and validates payment
 * templates with its help. Validate checks the template's own data first and then, for a
 * rules-defined one, its IDs and dates against the rules. With no rules installed, those later
 * checks accept what they are given.
 */
#include "base/ProcessWide.h"

#include <standin/company/PaymentRules.h>
#include <velquin/base/Strings.h>
#include <velquin/company/EdListViewIter.h>

using standin::GetPaymentRules;

namespace standin {

// Returns the pointer that was installed before, so a caller can put it back. Nothing here deletes
// either object; null removes the rules.
PaymentRules* SetPaymentRules(PaymentRules* rules) {
    return std::exchange(ProcessWide<PaymentRules*>(), rules);
}
PaymentRules* GetPaymentRules() { return ProcessWide<PaymentRules*>(); }

}  // namespace standin

namespace {

HRESULT Verdict(bool accepted) { return accepted ? S_OK : E_INVALIDARG; }

}  // namespace

Util::TString CPaymentTemplate::GetSubmitMethodIDForPeriodRequest(bool canEPay) const {
    const Util::TString method = GetVelSubmitMethodID();
    // Without e-pay, an e-pay method becomes an empty text, and other methods pass unchanged.
    return !canEPay && Util::EqualIgnoringCase(method, kEPaySubmitMethodId) ? Util::TString() : method;
}

// Names are tried in order: the rules' description, the given pay item, the first pay item that
// uses this template, and last the template's own name.
Util::TString CPaymentTemplate::GetDisplayName(RecordNumber payItem) const {
    if (!IsValid()) return {};
    if (IsRulesDefined() && GetPaymentRules()) {
        Util::TString description = GetPaymentRules()->Description(GetRulesPaymentTemplateID());
        if (!description.IsEmpty()) return description;
    }
    if (const CCPayItem item(payItem); item.IsValid()) return item.GetName();
    for (const CCPayItem& item : EdListViewIter<CCPayItem>())
        if (item.GetPaymentTemplate() == *this) return item.GetName();
    return GetName();
}

PaymentPeriodKind CPaymentTemplate::GetPeriodKind() const {
    // Without rules the period is a quarter.
    const bool isYearly = GetPaymentRules() && GetPaymentRules()->IsPaidYearly(*this);
    return isYearly ? PaymentPeriodKind::Year : PaymentPeriodKind::Quarter;
}

bool CPaymentTemplate::IsScheduled() const {
    // Preferred dates put the user's frequency before the rules' one, even in a rules-defined
    // template.
    if (IsUserDefined() || UsesPreferredDates()) return GetUserFrequency() != 0;
    return IsRulesDefined() && !GetRulesFrequencyID().IsEmpty();
}

HRESULT CPaymentTemplate::Validate() const {
    if (GetName().IsEmpty() || GetName().Length() > kLongestElementName || !IsSetUp()) return E_INVALIDARG;
    return ValidateAgainstRules();
}

HRESULT CPaymentTemplate::ValidateAgainstRules() const {
    if (!IsRulesDefined()) return S_OK;
    RETURN_IF_FAILED(ValidateRulesPaymentTemplateID());
    RETURN_IF_FAILED(ValidateRulesSubmitMethodID());
    RETURN_IF_FAILED(ValidateRulesFrequencyID());
    return ValidateUsesPreferredDates();
}

HRESULT CPaymentTemplate::ValidateRulesPaymentTemplateID() const {
    return Verdict(!GetPaymentRules() || GetPaymentRules()->HasTemplate(GetRulesPaymentTemplateID()));
}

HRESULT CPaymentTemplate::ValidateRulesSubmitMethodID() const {
    // An empty method passes, as does an empty frequency below; the template ID has no such
    // exception.
    return Verdict(!GetPaymentRules() || GetVelSubmitMethodID().IsEmpty() ||
                   GetPaymentRules()->HasSubmitMethod(GetRulesPaymentTemplateID(), GetVelSubmitMethodID()));
}

HRESULT CPaymentTemplate::ValidateRulesFrequencyID() const {
    return Verdict(!GetPaymentRules() || GetRulesFrequencyID().IsEmpty() ||
                   GetPaymentRules()->HasFrequency(GetRulesPaymentTemplateID(), GetRulesFrequencyID()));
}

HRESULT CPaymentTemplate::ValidateUsesPreferredDates() const {
    return Verdict(!GetPaymentRules() || !UsesPreferredDates() ||
                   GetPaymentRules()->AllowsPreferredDates(GetRulesPaymentTemplateID()));
}
