#pragma once

// The objects of the stand-in component's rules, made from the sample rules. Each throws _com_error with
// E_INVALIDARG for an id that the rules lack.

#include "component/rules/SampleRules.h"

#include <standin/component/RulesRecords.h>

namespace standin::rules {

_com_ptr_t<Rules::IAgency> MakeAgency(const std::string& id);
_com_ptr_t<Rules::IJurisdiction> MakeJurisdiction(const std::string& id);
_com_ptr_t<Rules::IEnrollmentGroup> MakeEnrollmentGroup(const std::string& id);
/// An object with every version of the interface, seen as `Interface`.
template <class Interface>
_com_ptr_t<Interface> MakePaymentTemplate(const std::string& id);
template <class Interface>
_com_ptr_t<Interface> MakeFormTemplate(const FormTemplate& form);
_com_ptr_t<Rules::IFormTemplateGroup> MakeFormTemplateGroup(const std::string& id);
_com_ptr_t<Rules::IComplianceRulesInfo> MakeComplianceRulesInfo();
/// What the form rules' class makes.
_com_ptr_t<IUnknown> MakeFormRulesInfo();
_com_ptr_t<Rules::IComplianceItem> MakeComplianceItem(const ComplianceItem& item);

/// The answer to a request for a payment period.
struct PeriodAnswer {
    Record<Rules::IPaymentPeriod2> both;
    /// What a version-1 period holds: the user's dates when only they were asked for, else the rules'.
    Record<Rules::IPaymentPeriod> one;
};
PeriodAnswer AnswerRequest(Rules::IPaymentPeriodRequest* request);
_com_ptr_t<Rules::IPaymentPeriod> MakePaymentPeriod(Record<Rules::IPaymentPeriod> record);
_com_ptr_t<Rules::IPaymentPeriod2> MakePaymentPeriod2(Record<Rules::IPaymentPeriod2> record);

/// The ids of the entries of `map` whose laws overlap `lawIds`.
template <class Value>
Texts IdsServing(const std::map<std::string, Value>& map, const Texts& lawIds) {
    Texts ids;
    for (const auto& [id, value] : map)
        if (Overlap(value.laws, lawIds)) ids.push_back(id);
    return ids;
}

}  // namespace standin::rules
