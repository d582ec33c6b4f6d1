#pragma once

#include <velquin/base/Money.h>
#include <velquin/company/CAccnt.h>
#include <velquin/company/CPaymentTemplate.h>

#include <span>

enum class PayItemType : std::int32_t {
    Salary = 0,
    Hourly = 1,
    Commission = 2,
    Addition = 3,
    Deduction = 4,
    CompanyContribution = 5,
    FederalTax = 6,
    StateWithholding = 7,
    StateDisability = 8,
    StateUnemployment = 9,
    OtherTax = 10,
    DirectDeposit = 11,
    Bonus = 12,
};

/// The items that the host itself makes, one of each. A line's major payroll item is such a number.
enum class SpecialPayItem : std::uint8_t { None = 0, DirectDeposit = 13 };

/// Where an item is reported on form W-2.
enum class W2TrackingTypeType : std::int32_t {
    None = 0,
    Compensation = 1,
    FederalWithholding = 2,
    SocialSecurity = 3,
    Medicare = 4,
    Retirement = 5,
    StateWithholding = 6,
    LocalWithholding = 7,
};

namespace VelEnumerations {
/// The categories by which reports group payroll items.
enum class PayItemCritTypeType {
    AnyTax = 4,
    AdditionToGross = 9,
    DeductionFromGross = 10,
    AdditionToNet = 11,
    DeductionFromNet = 12,
    Salary = 13,
    Hourly = 14,
    Commission = 15,
    CompanyContribution = 18,
    EmployeeFederalTax = 19,
    EmployeeStateTax = 20,
    EmployeeDisability = 21,
    EmployeeUnemployment = 22,
    CompanyFederalTax = 23,
    CompanyStateTax = 24,
    CompanyDisability = 25,
    CompanyUnemployment = 26,
    EmployeeOtherTax = 27,
    CompanyOtherTax = 28,
    DirectDeposit = 29,
    Bonus = 31,
};
}  // namespace VelEnumerations
using VelEnumerations::PayItemCritTypeType;

struct PayItemFields {
    PayItemType type = PayItemType::Salary;
    SpecialPayItem special = SpecialPayItem::None;
    /// Of a tax: the company pays it, not the employee.
    bool isCompanyPaid = false;
    /// Of an addition or a deduction: it counts before taxes.
    bool affectsGross = false;
    /// Empty unless the item is overtime.
    BalType overtimeMultiplier = {};
    StateType state = StateType::Federal;
    /// The state programme that the item belongs to, as in "CALSAV".
    Util::TString stateCode = {};
    /// The law by which the file-and-pay rules know the tax; 0 for none.
    std::int32_t taxLaw = 0;
    W2TrackingTypeType w2Tracking = W2TrackingTypeType::None;
    RecordNumber taxAuthority = 0;
    /// The number by which the tax authority knows the company.
    Util::TString agencyId = {};
    RecordNumber liabilityAccount = 0;
    RecordNumber expenseAccount = 0;
    RecordNumber paymentTemplate = 0;
    /// From this day on the payroll service pays the liability for the company.
    DateType32 paidByServiceFrom = {};
};

/// A payroll item: one kind of earnings, tax, deduction or contribution.
class CCPayItem : public EdListElement<EdListTypeType::PayItem, PayItemFields> {
public:
    using EdListElement::EdListElement;

    /// Not valid when the company has none.
    static CCPayItem FindSpecialPayItem(SpecialPayItem special);

    /// Of an item that is not valid, this is Salary.
    PayItemType GetPayItemType() const { return Data().type; }
    SpecialPayItem GetSpecial() const { return Data().special; }
    bool IsTax() const;
    bool IsCompanyPaid() const;
    bool PayItemIsOvertime() const { return Data().overtimeMultiplier.IsPositive(); }
    BalType GetOTMultiplier() const { return Data().overtimeMultiplier; }
    /// The one category that it belongs to, besides AnyTax.
    PayItemCritTypeType GetCategory() const;
    bool InW2TypeList(std::span<const W2TrackingTypeType> types) const;

    StateType GetState() const { return Data().state; }
    Util::TString GetStateID() const { return StateNameFromStateType(GetState()); }
    std::int32_t GetTaxLaw() const { return Data().taxLaw; }
    CName GetTaxAuthority() const { return CName(Data().taxAuthority); }
    Util::TString GetAgencyID() const { return Data().agencyId; }
    CAccnt GetLiabilityAccount() const { return CAccnt(Data().liabilityAccount); }
    CAccnt GetExpenseAccount() const { return CAccnt(Data().expenseAccount); }

    /// A tax, a deduction or a contribution: what the company owes to someone else.
    bool IsLiabilityItem() const;
    bool IsPaidByService(DateType32 date) const;
    /// Whether the company itself has to pay a line of this item.
    bool IsLiabilityItemForScheduledLiabs(DateType32 date, std::uint8_t majorPayItem,
                                          bool restrictionsApply) const;

    CPaymentTemplate GetPaymentTemplate() const { return CPaymentTemplate(Data().paymentTemplate); }
    void SetPaymentTemplate(const CPaymentTemplate& payment) {
        Change().paymentTemplate = payment.GetRecNum();
    }
    /// S_OK when the template is of the kind that the rules ask for this item, else E_INVALIDARG.
    HRESULT ValidatePaymentTemplate(const CPaymentTemplate& payment) const;
    /// Finds or makes the template that suits the item, and sets it. The item is yet to be saved.
    HRESULT SetupPaymentTemplate();
};

using CPayItem = CCPayItem;

/// False for an item that is not valid.
bool VelPPayItemInCrit(const CCPayItem& item, PayItemCritTypeType criterion);
