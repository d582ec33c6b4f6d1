#pragma once

// The sample rules of resources/component/rules.toml, as plain data.

#include <velquin/base/Date.h>
#include <velquin/windows/Com.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin::rules {

using Texts = std::vector<std::string>;

/// A day of a month, or its `nth` `weekday` (-1 for the last).
struct Holiday {
    std::string name;
    int month = 0;
    int day = 0;
    int weekday = -1;
    int nth = 0;
    /// Every so many years, counted from `since`.
    int every = 0;
    int since = 0;
    /// The first year in which it is kept.
    int from = 0;
    /// Whether it is kept on the Friday before when it falls on a Saturday; else that year it is not kept.
    bool keptOnFriday = true;
};
using HolidayGroup = std::vector<Holiday>;

enum class PeriodKind { SemiWeekly, Weekly, Monthly, Quarterly, Annual, EachPayroll };

struct Frequency {
    std::string id;
    std::string name;
    std::string description;
    std::string templateId;
    PeriodKind period = PeriodKind::Monthly;
    bool disallowMonthCrossing = false;
    bool disallowQuarterCrossing = false;
    bool disallowYearCrossing = false;
    /// The parts of a period that was split are due when the whole would have been.
    bool splitDueTogether = false;
    bool addHolidayAllowance = false;
    /// Business days after the period's end; or else day `dueDay` of the month `dueMonthsAfter` on.
    int dueBusinessDays = 0;
    int dueMonthsAfter = 0;
    int dueDay = 0;
};

struct PaymentReason {
    std::string code;
    std::string description;
    bool taxItem = false;
    bool penalty = false;
    bool interest = false;
    bool otherExpense = false;
};

struct SubmitMethod {
    std::string type;
    std::string description;
    std::string templateId;
    std::string enrollmentGroup;
    /// Business days before the settlement day by which it must be sent.
    int sendByOffset = 0;
    std::string settlementDescription;
    Texts reasons;
    Texts negativeTaxIds;
    bool canIncludePenalties = false;
    bool canIncludeInterest = false;
    bool supportsSettlementDate = false;
};

struct PaymentTemplate {
    std::string id;
    std::int64_t number = 0;
    std::string description;
    std::string longDescription;
    std::string agency;
    Texts laws;
    std::string holidayGroup;
    std::string defaultFrequency;
    std::string defaultSubmitMethod;
    bool frequencyOverrideAllowed = false;
    bool mustSubmitWithForm = false;
    std::string formSubmittedWith;
    std::string reconciliationFrequency;
    bool maySpanReconciliationPeriods = false;
    std::vector<Frequency> frequencies;
    std::vector<SubmitMethod> submitMethods;

    const Frequency* FrequencyNamed(const std::string& frequencyId) const;
    const SubmitMethod* SubmitMethodNamed(const std::string& type) const;
};

struct Jurisdiction {
    std::string id;
    std::string description;
    std::string stateId;
};

struct Agency {
    std::string id;
    std::string name;
    std::string description;
    std::string jurisdiction;
};

struct FormSubmitMethod {
    std::string type;
    std::string description;
    std::string enrollmentGroup;
    int sendByOffset = 0;
};

struct FormTemplate {
    std::string id;
    std::string formId;
    std::string name;
    std::string description;
    std::string agency;
    Texts laws;
    std::string group;
    bool required = false;
    std::string category;
    std::string breakout;
    bool requiresSsn = false;
    bool requiresEmployeeInfo = false;
    bool preprinted = false;
    bool isW2 = false;
    std::string frequencyId;
    std::string frequencyShort;
    std::string frequencyLong;
    std::string defaultSubmitMethod;
    bool mustSubmitWithPayment = false;
    std::string paymentSubmittedWith;
    std::string taxFormId;
    std::vector<FormSubmitMethod> submitMethods;
};

struct FormTemplateGroup {
    std::string id;
    std::string shortDescription;
    std::string longDescription;
};

struct EnrollmentGroup {
    std::string id;
    std::string uiString;
    std::string uiDescription;
    bool required = false;
    bool viaWebsite = false;
    std::string websiteInstructions;
    std::string websiteUrl;
    std::string agency;
    Texts paymentMethodRules;
    std::string windowTitle;
    std::string loginTitle;
    std::string loginText;
    std::string enrollText;
    std::string authorizeText;
};

struct ComplianceChoice {
    std::string value;
    std::string uiName;
    std::string uiDescription;
    bool obsolete = false;
};

enum class ComplianceDataKind { Text, Number, Date };

struct ComplianceItem {
    std::string domain;
    std::string domainName;
    std::string instructions;
    std::string jurisdiction;
    std::string jurisdictionName;
    std::string stateId;
    std::string name;
    std::string uiName;
    std::string uiDescription;
    std::string helpLink;
    bool isChoice = false;
    ComplianceDataKind dataKind = ComplianceDataKind::Text;
    DateType32 effectiveStart;
    DateType32 effectiveEnd;
    bool required = true;
    double minimum = 0;
    double maximum = 0;
    std::vector<ComplianceChoice> choices;
};

struct SampleRules {
    std::string version;
    std::map<std::string, Jurisdiction> jurisdictions;
    std::map<std::string, Agency> agencies;
    std::map<std::string, HolidayGroup> holidayGroups;
    std::map<std::string, PaymentReason> paymentReasons;
    std::map<std::string, PaymentTemplate> paymentTemplates;
    std::map<std::string, FormTemplateGroup> formTemplateGroups;
    std::map<std::string, FormTemplate> formTemplates;
    std::map<std::string, EnrollmentGroup> enrollmentGroups;
    std::int64_t complianceRulesVersion = 0;
    Texts complianceDomains;
    std::vector<ComplianceItem> complianceItems;
};

/// Read once from the resource.
const SampleRules& TheSampleRules();

/// The entry of `map` under `id`; throws E_INVALIDARG for an id that it lacks.
template <class Value>
const Value& Find(const std::map<std::string, Value>& map, const std::string& id) {
    const auto found = map.find(id);
    if (found == map.end()) throw _com_error(E_INVALIDARG);
    return found->second;
}

/// The ids of a map's entries, in their order.
template <class Value>
Texts IdsOf(const std::map<std::string, Value>& map) {
    Texts ids;
    for (const auto& [id, value] : map) ids.push_back(id);
    return ids;
}

/// Whether two lists share a text.
bool Overlap(const Texts& some, const Texts& others);

}  // namespace standin::rules
