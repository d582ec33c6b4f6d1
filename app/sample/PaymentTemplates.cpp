#include "app/Errors.h"
#include "app/sample/Aspects.h"
#include "app/sample/Names.h"

#include <velquin/company/CCPayItem.h>
#include <velquin/company/CPaymentTemplate.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/component/RulesEnums.h>
#include <velquin/payroll/BusinessObjects.h>

namespace velhost::sample {
namespace {

/// How the company pays what the rules define: federal taxes every half week, by e-payment.
struct Schedule {
    const char* rulesTemplateId;
    const char* frequencyId;
    const char* submitMethodId;
};

constexpr Schedule kSchedules[] = {
    {"FED-941", "FED-SEMIWEEKLY", kEPaySubmitMethodId},
    {"FED-940", "FED-FUTA-QUARTERLY", kEPaySubmitMethodId},
    {"CA-PIT", "CA-MONTHLY", "CHECK"},
    {"CA-UI", "CA-UI-QUARTERLY", kEPaySubmitMethodId},
};

/// What the company pays by its own schedule: monthly, ten days after each month.
constexpr std::int32_t kDaysAfterMonth = 10;

struct Form {
    const char* formTemplateId;
    const char* submitMethodId;
    const char* frequencyId;
};

constexpr Form kForms[] = {
    {"FED-941", "EFE-EFILE", "QUARTERLY"},
    {"FED-940", "EFE-EFILE", "ANNUAL"},
    {"FED-W2", "PRINT", "ANNUAL"},
    {"CA-DE9", "EFE-EFILE", "QUARTERLY"},
};

void GiveTemplate(CCPayItem& item) {
    if (FAILED(item.SetupPaymentTemplate()))
        throw Failure("no payment template could be made for " + std::string(item.GetName().View()));
    standin::SaveOrThrow(item);
}

/// The builders name a template with a new identifier; the user gives it a name that the same sample
/// company always has.
void SetSchedule(CPaymentTemplate& payment) {
    payment.SetName(payment.GetDisplayName());
    if (payment.IsUserDefined()) {
        payment.SetUserFrequency(FileAndPayUserFrequencyType::Monthly);
        payment.Change().userScheduleNumber = kDaysAfterMonth;
    }
    for (const auto& [rulesTemplateId, frequencyId, submitMethodId] : kSchedules) {
        if (payment.GetRulesPaymentTemplateID() != Util::TString(rulesTemplateId)) continue;
        payment.SetRulesFrequencyID(frequencyId);
        payment.SetVelSubmitMethodID(submitMethodId);
    }
    standin::SaveOrThrow(payment);
}

void AddTaxFormTemplates() {
    VelPayrollTaxFormTemplateBusinessObject& forms =
        VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject();
    for (const auto& [formTemplateId, submitMethodId, frequencyId] : kForms) {
        VelPayrollTaxFormTemplate form;
        form.SetFormTemplateRulesId(formTemplateId);
        form.SetSubmitMethodRulesId(submitMethodId);
        form.SetFrequencyRulesId(frequencyId);
        if (FAILED(forms.Save(form))) throw Failure("the tax forms could not be saved");
    }
}

}  // namespace

void AddPaymentTemplates(const Plan& /*plan*/) {
    for (CCPayItem& item : EdListViewIter<CCPayItem>())
        if (item.IsLiabilityItem()) GiveTemplate(item);
    for (CPaymentTemplate& payment : EdListViewIter<CPaymentTemplate>()) SetSchedule(payment);
    AddTaxFormTemplates();
}

}  // namespace velhost::sample
