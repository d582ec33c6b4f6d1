#include "app/sample/SampleCompany.h"

#include "app/sample/Aspects.h"

#include <standin/company/CompanyFile.h>
#include <velquin/base/Clock.h>

#include <filesystem>

namespace velhost::sample {
namespace {

void AddEverything(const Plan& plan) {
    AddBooks(plan);
    AddSubscription(plan);
    AddPayrollItems(plan);
    AddPaymentTemplates(plan);
    AddWorkersCompCodes(plan);
    AddEmployees(plan);
    AddPaychecks(plan);
    AddTaxForms(plan);
    AddLiabilityPayments(plan);
    AddEFileHistory(plan);
    AddEFiledForms(plan);
    AddYearToDate(plan);
}

}  // namespace

Util::Status CreateCompany(const std::string& path, Size size) {
    const Plan plan{size, GetSystemDate()};
    if (plan.PeriodBegin(0).IsZero())
        return Util::Status::Failure("the payroll would begin before the year 1");

    std::error_code error;
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path(), error);
    if (error) return Util::Status::Failure("cannot create " + path + ": " + error.message());
    return standin::CreateCompanyFile(path, [&] { AddEverything(plan); });
}

}  // namespace velhost::sample
