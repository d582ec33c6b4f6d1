#include "app/Errors.h"
#include "app/sample/Aspects.h"

#include <standin/payroll/TaxForms.h>

namespace velhost::sample {

/// The quarterly federal return for each quarter that has ended, and the templates of the forms.
void AddTaxForms(const Plan& plan) {
    const VelPayrollTaxFormTemplate::Fields kTemplates[] = {
        {.name = "Form 941: Employer's Quarterly Federal Tax Return", .agency = "IRS", .version = "2024.1"},
        {.name = "Form 940: Employer's Annual Federal Unemployment (FUTA) Tax Return",
         .agency = "IRS",
         .version = "2024.1"},
        {.name = "DE 9 & DE 9C: Quarterly Contribution Return and Report of Wages",
         .agency = "EDD",
         .version = "2024.2"},
    };
    for (const auto& formTemplate : kTemplates) Require(standin::SaveTaxFormTemplate(formTemplate));

    for (std::int32_t quarter = DateToQuarter(plan.PayDate(0)); quarter < DateToQuarter(plan.today);
         ++quarter) {
        const DateType32 quarterEnd = QuarterToDate(quarter, PeriodDay::Last);
        Require(standin::SaveTaxForm({.name = kTemplates[0].name,
                                      .agency = "IRS",
                                      .periodEnd = quarterEnd,
                                      .filedOn = std::min(DateAdd(quarterEnd, 20), plan.today),
                                      .status = "Filed"}));
    }
}

}  // namespace velhost::sample
