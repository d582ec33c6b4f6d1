#include "app/Errors.h"
#include "app/sample/Aspects.h"
#include "app/sample/Names.h"

#include <velquin/company/CWorkersCompCode.h>
#include <velquin/payroll/WorkersCompManager.h>

namespace velhost::sample {
namespace {

BalType Hundredths(int count) { return BalType::Compose(count, 2); }

CWorkersCompCode AddCode(const char* name, const char* description, DateType32 start, const BalType& rate) {
    auto code = standin::AddElement<CWorkersCompCode>(name, {description});
    Require(code.SaveRate(start, rate));
    return code;
}

}  // namespace

void AddWorkersCompCodes(const Plan& plan) {
    const DateType32 start = BeginningOfYear(plan.PeriodBegin(0));
    const DateType32 renewal = QuarterToDate(DateToQuarter(plan.today) - 1, PeriodDay::First);

    AddCode(kClericalCode, "Clerical office employees", start, Hundredths(42));
    AddCode(kSalesCode, "Outside salespersons", start, Hundredths(61));
    Require(
        AddCode(kCarpentryCode, "Carpentry", start, Hundredths(1180)).SaveRate(renewal, Hundredths(1245)));
    WorkersCompManager* manager = WorkersCompManager::GetInstance();
    Require(manager->SaveModFactor(start, Hundredths(92)));
    Require(manager->SetExcludeOvertimePremium(true));
}

}  // namespace velhost::sample
