/*
 * Merges payments into one, picks the dates to show for a payment, and asks the payment rules
 * about its agency, submit method and form. Each question looks the rules up again by the
 * template's rules id, and no adapter is kept between calls. The e-payment questions build on one
 * another, from the submit method and the form requirement up to the label for the user. Paid
 * liabilities are summed by payment and ordered at the end.
 */
#include "liabilities/LiabilityFacts.h"
#include "liabilities/RulesPaymentTemplate.h"

#include <tamsel/fileandpay/AgencyAdapters.h>
#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FileAndPayVersionManager.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>
#include <tamsel/liabilities/UpcomingPayment.h>

#include <velquin/base/Strings.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kCustomPeriod = "Custom";

IRulesPaymentTemplate2Adapter RulesTemplate2Of(const CPaymentTemplate& payment) {
    IRulesPaymentTemplate2Adapter rules;
    FileAndPayComFacade::GetInstance().PaymentRulesInfo3AdapterInstance()->GetPaymentTemplate2(
        payment.GetRulesPaymentTemplateID(), rules);
    return rules;
}

bool IsFileAndPayTogetherAvailable() {
    return FileAndPayVersionManager::GetInstance().IsFileAndPayTogetherAvailable();
}

}  // namespace

// The three shown dates all ask this, so a payment never shows a preferred begin beside an
// ordinary end.
bool FollowsPreferredSchedule(const CPaymentTemplate& payment) {
    return payment.IsUserDefined() || payment.UsesPreferredDates();
}

// Adds the other payment into this one and returns this one, so the left operand changes. The
// other must be a different object, as the loop takes entries out of this map while it walks the
// other's.
UpcomingPayment& UpcomingPayment::operator+(UpcomingPayment& other) {
    BalAddPtr(&m_amountDue, other.m_amountDue);
    BalAddPtr(&m_netAmountDue, other.m_netAmountDue);

    for (const auto& [item, theirs] : other.m_payItemAmounts) {
        PayItemAmounts sum = theirs;
        if (const auto ours = m_payItemAmounts.find(item); ours != m_payItemAmounts.end()) {
            BalAddPtr(&sum.owed, ours->second.owed);
            BalAddPtr(&sum.unmatched, ours->second.unmatched);
            BalAddPtr(&sum.wageBase, ours->second.wageBase);
            // emplace leaves an existing key alone, so the old entry must go before the sum is put
            // in. With 100 owed here and 50 there, the item ends at 150.
            m_payItemAmounts.erase(ours);
        }
        m_payItemAmounts.emplace(item, sum);
    }

    // The joined period also takes in any gap: January joined with March spans February too.
    m_beginAccrualDate = std::min(m_beginAccrualDate, other.m_beginAccrualDate);
    m_endAccrualDate = std::max(m_endAccrualDate, other.m_endAccrualDate);
    m_preferredBeginAccrualDate = std::min(m_preferredBeginAccrualDate, other.m_preferredBeginAccrualDate);
    m_preferredEndAccrualDate = std::max(m_preferredEndAccrualDate, other.m_preferredEndAccrualDate);
    m_dueDate = std::min(m_dueDate, other.m_dueDate);

    // Names that differ only in case keep this payment's name. Others become the custom period,
    // which then stays through further additions.
    if (!Util::EqualIgnoringCase(m_period, other.m_period) &&
        !Util::EqualIgnoringCase(m_period, kCustomPeriod))
        m_period = kCustomPeriod;
    return *this;
}

DateType32 UpcomingPayment::GetShownBeginAccrualDate() const {
    return FollowsPreferredSchedule(m_paymentTemplate) ? m_preferredBeginAccrualDate : m_beginAccrualDate;
}

DateType32 UpcomingPayment::GetShownEndAccrualDate() const {
    return FollowsPreferredSchedule(m_paymentTemplate) ? m_preferredEndAccrualDate : m_endAccrualDate;
}

DateType32 UpcomingPayment::GetShownDueDate() const {
    return FollowsPreferredSchedule(m_paymentTemplate) ? m_preferredDueDate : m_dueDate;
}

Util::TString UpcomingPayment::GetAgencyID() {
    return RulesPaymentTemplate(m_paymentTemplate.GetRulesPaymentTemplateID()).GetAgencyID();
}

Util::TString UpcomingPayment::GetJurisdictionID() {
    IAgencyAdapter agency;
    FileAndPayComFacade::GetInstance().RulesInfoAdapterInstance()->GetAgency(GetAgencyID(), agency);
    return agency.GetJurisdictionID();
}

ISubmitMethodAdapter UpcomingPayment::GetSubmitMethod(Util::TString id) {
    ISubmitMethodAdapter method;
    RulesPaymentTemplate(m_paymentTemplate.GetRulesPaymentTemplateID())
        .GetSubmitMethod(std::move(id), method);
    return method;
}

bool UpcomingPayment::MustSubmitWithForm() {
    // The availability test comes first, so that the newer rules interface is not asked when
    // file-and-pay is unavailable.
    return IsFileAndPayTogetherAvailable() && m_paymentTemplate.IsRulesDefined() &&
           RulesTemplate2Of(m_paymentTemplate).GetMustSubmitWithForm();
}

Util::TString UpcomingPayment::GetFormSubmittedWith() {
    if (!IsFileAndPayTogetherAvailable() || !MustSubmitWithForm()) return {};
    return RulesTemplate2Of(m_paymentTemplate).GetFormSubmittedWith();
}

bool UpcomingPayment::IsEPayment() const {
    return Util::EqualIgnoringCase(m_paymentTemplate.GetVelSubmitMethodID(), kEPaySubmitMethodId);
}

bool UpcomingPayment::IsEFPTPayment() {
    return IsFileAndPayTogetherAvailable() && IsEPayment() && MustSubmitWithForm();
}

// The text is allocated with new[], so the caller owns it and must free it with delete[].
char* UpcomingPayment::GetUIMethod() {
    // The combined method is tested first, because such a payment is an e-payment as well.
    const char* method = IsEFPTPayment() ? "E-pay/file" : IsEPayment() ? "E-pay" : "Check";
    auto* text = new char[std::strlen(method) + 1];
    std::strcpy(text, method);
    return text;
}

BalType LiabilitiesPaid::AppliedTo(const UpcomingPayment* payment) const {
    BalType sum;
    // Payments are matched by address, so an equal copy of the payment finds nothing. Several
    // applications to one payment add up.
    for (const auto& [to, amount] : applications)
        if (to == payment) BalAddPtr(&sum, amount);
    return sum;
}

// Compares by content, not by address. The target's record number comes last to separate entries
// that agree in date, transaction, item and amount.
bool LiabilitiesPaid::Less::operator()(const LiabilitiesPaid* left, const LiabilitiesPaid* right) const {
    const auto key = [](const LiabilitiesPaid* paid) {
        return std::tuple(paid->payrollEffectiveDate.Packed(), paid->transactionRecNum, paid->payItemRecNum,
                          paid->amount.Value(), paid->targetRecNum);
    };
    return key(left) < key(right);
}
