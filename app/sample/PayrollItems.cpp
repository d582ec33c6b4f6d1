#include "app/sample/Aspects.h"
#include "app/sample/Names.h"

#include <velquin/company/CCPayItem.h>

namespace velhost::sample {
namespace {

using standin::AddElement;
using Type = PayItemType;
using W2 = W2TrackingTypeType;

struct Tax {
    const char* name;
    Type type;
    /// As platform/resources/component/rules.toml numbers them.
    std::int32_t law;
    bool isCompanyPaid;
    W2 w2Tracking;
};

constexpr auto kTaxes = std::to_array<Tax>({
    {kFederalWithholding, Type::FederalTax, 1, false, W2::FederalWithholding},
    {kSocialSecurityEmployee, Type::FederalTax, 2, false, W2::SocialSecurity},
    {kSocialSecurityCompany, Type::FederalTax, 3, true, W2::None},
    {kMedicareEmployee, Type::FederalTax, 4, false, W2::Medicare},
    {kMedicareCompany, Type::FederalTax, 5, true, W2::None},
    {kFederalUnemployment, Type::FederalTax, 7, true, W2::None},
    {kStateWithholding, Type::StateWithholding, 101, false, W2::StateWithholding},
    {kStateUnemployment, Type::StateUnemployment, 103, true, W2::None},
});

void AddEarnings(const char* name, Type type, const BalType& overtimeMultiplier = {}) {
    AddElement<CCPayItem>(name, {.type = type,
                                 .overtimeMultiplier = overtimeMultiplier,
                                 .w2Tracking = W2::Compensation,
                                 .expenseAccount = Named<CAccnt>(kWageExpenses)});
}

void AddTax(const Tax& tax) {
    const bool isFederal = tax.type == Type::FederalTax;
    AddElement<CCPayItem>(tax.name, {.type = tax.type,
                                     .isCompanyPaid = tax.isCompanyPaid,
                                     .state = isFederal ? StateType::Federal : StateType::CA,
                                     .taxLaw = tax.law,
                                     .w2Tracking = tax.w2Tracking,
                                     .taxAuthority = Named<CName>(isFederal ? kTreasury : kStateAgency),
                                     .agencyId = isFederal ? kEmployerId : "999-0123-4",
                                     .liabilityAccount = Named<CAccnt>(kPayrollLiabilities),
                                     .expenseAccount = tax.isCompanyPaid ? Named<CAccnt>(kTaxExpenses) : 0});
}

}  // namespace

void AddPayrollItems(const Plan& /*plan*/) {
    AddEarnings(kSalary, Type::Salary);
    AddEarnings(kHourlyWage, Type::Hourly);
    AddEarnings(kOvertime, Type::Hourly, BalType::Compose(15, 1));
    AddEarnings(kCommission, Type::Commission);
    for (const Tax& tax : kTaxes) AddTax(tax);

    const RecordNumber liabilities = Named<CAccnt>(kPayrollLiabilities);
    AddElement<CCPayItem>(kHealthInsurance, {.type = Type::Deduction,
                                             .affectsGross = true,
                                             .taxAuthority = Named<CName>(kHealthInsurer),
                                             .agencyId = "55120",
                                             .liabilityAccount = liabilities});
    AddElement<CCPayItem>(kStateRetirement, {.type = Type::Deduction,
                                             .stateCode = "CALSAV",
                                             .w2Tracking = W2::Retirement,
                                             .taxAuthority = Named<CName>(kRetirementProgram),
                                             .agencyId = "R-20418",
                                             .liabilityAccount = liabilities});
    AddElement<CCPayItem>("Direct Deposit", {.type = Type::DirectDeposit,
                                             .special = SpecialPayItem::DirectDeposit,
                                             .liabilityAccount = liabilities});
}

}  // namespace velhost::sample
