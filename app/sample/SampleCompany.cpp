#include "app/sample/SampleCompany.h"

#include "app/rules/RulesBridge.h"
#include "app/sample/Aspects.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>

#include <standin/company/CompanyFile.h>
#include <standin/component/RulesComponent.h>
#include <velquin/base/Clock.h>
#include <velquin/base/CodePage.h>

#include <filesystem>

namespace velhost::sample {
namespace {

/// The rules as the host has them while a user sets up the payroll and pays its liabilities: brought up as a
/// host brings them up once a company is open, and released again, so that no adapter outlives COM.
class RulesAtHand {
public:
    RulesAtHand() {
        standin::InstallRulesComponent();
        FileAndPayComFacade::GetInstance().InitializeAllComObjects();
    }
    RulesAtHand(const RulesAtHand&) = delete;
    RulesAtHand& operator=(const RulesAtHand&) = delete;
    ~RulesAtHand() { FileAndPayComFacade::GetInstance().ReleaseAllComObjects(); }

private:
    RulesBridgeInstalled m_bridge;
};

void AddEverything(const Plan& plan) {
    const RulesAtHand rules;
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
    if (error) return Util::Status::Failure("cannot create " + Util::PathText(path) + ": " + error.message());
    return standin::CreateCompanyFile(path, [&] { AddEverything(plan); });
}

}  // namespace velhost::sample
