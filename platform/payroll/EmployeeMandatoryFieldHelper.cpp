/*
 * Tells whether employee records lack required information and whether the company is eligible for
 * that feature, and logs its use. Each answer is worked out afresh from the subscription or the
 * employee list.
 */
#include "base/ProcessWide.h"
#include "payroll/ServiceRecord.h"

#include <velquin/company/CName.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/payroll/EmployeeMandatoryFieldHelper.h>

#include <algorithm>

namespace {

constexpr Util::LogChannel kLog{"employeerequiredinfo", Util::LogLevel::Trace, Util::LogEvent::Diagnostic};

}  // namespace

const EmployeeMandatoryFieldHelper* EmployeeMandatoryFieldHelper::GetInstance() {
    return &standin::ProcessWide<EmployeeMandatoryFieldHelper>();
}

bool EmployeeMandatoryFieldHelper::IsCompanyEligibleForEmployeeRequiredInfo() const {
    return standin::IsInForce(standin::CurrentSubscription().status);
}

bool EmployeeMandatoryFieldHelper::AnyRequiredFieldMissingForAnyEmployee() const {
    const EdListViewIter<CPayrollEmployee> employees(EdListView::Employees, HideType::SkipHidden);
    // One empty field of the three is enough, and the search stops at the first such employee.
    // Hidden employees do not count, and an empty list gives false.
    return std::ranges::any_of(employees, [](const CPayrollEmployee& employee) {
        return employee.GetFirstName().IsEmpty() || employee.GetLastName().IsEmpty() ||
               employee.GetAddress().IsEmpty();
    });
}

void EmployeeMandatoryFieldHelper::TrackEmployeeRequiredInfo(const Util::TString& event,
                                                             const Util::TString& accessPoint) const {
    Util::Log(kLog)("Usage event %s at %s", event.c_str(), accessPoint.c_str());
}
