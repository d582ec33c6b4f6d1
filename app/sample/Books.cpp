#include "app/Errors.h"
#include "app/sample/Aspects.h"
#include "app/sample/Names.h"

#include <standin/company/Preferences.h>
#include <velquin/company/CAccnt.h>
#include <velquin/company/CName.h>

namespace velhost::sample {
namespace {

using standin::AddElement;

void AddAccounts() {
    AddElement<CAccnt>(kChecking, {.type = AccountType::Bank,
                                   .bankNumber = "4400123456",
                                   .routingNumber = "123456780",
                                   .ePaymentType = EFPBankAccountType::Checking});
    AddElement<CAccnt>(kPayrollLiabilities, {.type = AccountType::Liability});
    AddElement<CAccnt>(kWageExpenses, {.type = AccountType::Expense});
    AddElement<CAccnt>(kTaxExpenses, {.type = AccountType::Expense});
}

void AddVendor(const char* name, const char* address, const char* ourAccountNumber = "") {
    AddElement<CName>(name,
                      {.type = NameType::Vendor, .accountNumber = ourAccountNumber, .address = address});
}

}  // namespace

void AddBooks(const Plan& /*plan*/) {
    AddAccounts();
    AddVendor(kTreasury, "P.O. Box 100, Ogden, UT 84201");
    AddVendor(kStateAgency, "P.O. Box 200, Sacramento, CA 94230");
    AddVendor(kHealthInsurer, "18 Harbor Street, Monterey, CA 93940", "Group 55120");
    AddVendor(kRetirementProgram, "P.O. Box 300, Sacramento, CA 94230");
    for (const char* job : kJobs) AddElement<CName>(job, {.type = NameType::Customer});

    Require(standin::ChangePreferences([](standin::Preferences& preferences) {
        preferences.companyName = "Alder Creek Builders";
        preferences.employerId = kEmployerId;
        preferences.payLiabilityAccount = Named<CAccnt>(kChecking);
    }));
}

}  // namespace velhost::sample
