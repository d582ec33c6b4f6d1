#include "app/Errors.h"
#include "app/sample/Aspects.h"

#include <standin/payroll/TaxForms.h>

namespace velhost::sample {

/// The quarterly federal return for each quarter that has ended. The templates of the forms come with the
/// payment templates.
void AddTaxForms(const Plan& plan) {
    for (std::int32_t quarter = DateToQuarter(plan.PayDate(0)); quarter < DateToQuarter(plan.today);
         ++quarter) {
        const DateType32 quarterEnd = QuarterToDate(quarter, PeriodDay::Last);
        Require(standin::SaveTaxForm({.name = "Form 941: Employer's Quarterly Federal Tax Return",
                                      .agency = "IRS",
                                      .periodEnd = quarterEnd,
                                      .filedOn = std::min(DateAdd(quarterEnd, 20), plan.today),
                                      .status = "Filed"}));
    }
}

}  // namespace velhost::sample
