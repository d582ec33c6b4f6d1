/*
 * Classifies payroll items by type, tax and payer, and matches them with payment templates. IsTax
 * and GetCategory are the base on which the liability and criterion tests rest. The template
 * methods ask the installed PaymentRules, and cope with there being none.
 */
#include <standin/company/PaymentRules.h>
#include <velquin/base/Strings.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/EdListViewIter.h>

#include <algorithm>

// Walks the list and gives the first match, or a default-built item if there is none.
CCPayItem CCPayItem::FindSpecialPayItem(SpecialPayItem special) {
    for (const CCPayItem& item : EdListViewIter<CCPayItem>())
        if (item.GetSpecial() == special) return item;
    return {};
}

bool CCPayItem::IsTax() const {
    const PayItemType type = GetPayItemType();
    // Relies on the tax types standing together in PayItemType, from FederalTax to OtherTax; a
    // type placed between them becomes a tax here.
    return type >= PayItemType::FederalTax && type <= PayItemType::OtherTax;
}

bool CCPayItem::IsCompanyPaid() const {
    // The isCompanyPaid flag counts for taxes only; for other items the type alone decides.
    return IsTax() ? Data().isCompanyPaid : GetPayItemType() == PayItemType::CompanyContribution;
}

// The gross flag splits additions and deductions, the company flag splits taxes: a Deduction with
// affectsGross set is DeductionFromGross, and a FederalTax without isCompanyPaid is
// EmployeeFederalTax.
PayItemCritTypeType CCPayItem::GetCategory() const {
    using enum PayItemCritTypeType;
    const bool gross = Data().affectsGross;
    const bool company = Data().isCompanyPaid;
    switch (GetPayItemType()) {
        case PayItemType::Salary: return Salary;
        case PayItemType::Hourly: return Hourly;
        case PayItemType::Commission: return Commission;
        case PayItemType::Bonus: return Bonus;
        case PayItemType::Addition: return gross ? AdditionToGross : AdditionToNet;
        case PayItemType::Deduction: return gross ? DeductionFromGross : DeductionFromNet;
        case PayItemType::CompanyContribution: return CompanyContribution;
        case PayItemType::FederalTax: return company ? CompanyFederalTax : EmployeeFederalTax;
        case PayItemType::StateWithholding: return company ? CompanyStateTax : EmployeeStateTax;
        case PayItemType::StateDisability: return company ? CompanyDisability : EmployeeDisability;
        case PayItemType::StateUnemployment: return company ? CompanyUnemployment : EmployeeUnemployment;
        case PayItemType::OtherTax: return company ? CompanyOtherTax : EmployeeOtherTax;
        case PayItemType::DirectDeposit: return DirectDeposit;
    }
    return {};
}

bool VelPPayItemInCrit(const CCPayItem& item, PayItemCritTypeType criterion) {
    if (!item.IsValid()) return false;
    // AnyTax spans several categories and is no case of GetCategory, so it is tested through
    // IsTax.
    return criterion == PayItemCritTypeType::AnyTax ? item.IsTax() : item.GetCategory() == criterion;
}

bool CCPayItem::InW2TypeList(std::span<const W2TrackingTypeType> types) const {
    return std::ranges::find(types, Data().w2Tracking) != types.end();
}

bool CCPayItem::IsLiabilityItem() const {
    const PayItemType type = GetPayItemType();
    return type == PayItemType::Deduction || type == PayItemType::CompanyContribution || IsTax();
}

bool CCPayItem::IsPaidByService(DateType32 date) const {
    const DateType32 from = Data().paidByServiceFrom;
    // The start day is included: from 1 July, 1 July is paid by the service and 30 June is not. A
    // null start means never.
    return !from.IsZero() && date >= from;
}

bool CCPayItem::IsLiabilityItemForScheduledLiabs(DateType32 date, std::uint8_t majorPayItem,
                                                 bool restrictionsApply) const {
    // The payroll service collects direct deposits itself.
    if (static_cast<SpecialPayItem>(majorPayItem) == SpecialPayItem::DirectDeposit) return false;
    return IsLiabilityItem() && !(restrictionsApply && IsPaidByService(date));
}

HRESULT CCPayItem::ValidatePaymentTemplate(const CPaymentTemplate& payment) const {
    standin::PaymentRules* rules = standin::GetPaymentRules();
    if (!rules) return S_OK;
    // An item without a tax law, or whose law names no template, takes only a user-defined
    // payment; otherwise the template ID must match, ignoring case.
    const Util::TString wanted = GetTaxLaw() > 0 ? rules->TemplateOfLaw(GetTaxLaw()) : Util::TString();
    const bool fits = wanted.IsEmpty()
                          ? payment.IsUserDefined()
                          : payment.IsRulesDefined() &&
                                Util::EqualIgnoringCase(payment.GetRulesPaymentTemplateID(), wanted);
    return fits ? S_OK : E_INVALIDARG;
}

HRESULT CCPayItem::SetupPaymentTemplate() {
    standin::PaymentRules* rules = standin::GetPaymentRules();
    if (!rules) return E_NOTIMPL;
    CPaymentTemplate payment;
    // A failed build returns here, before the item's present template is replaced.
    RETURN_IF_FAILED(rules->BuildTemplate(*this, payment));
    SetPaymentTemplate(payment);
    return S_OK;
}
