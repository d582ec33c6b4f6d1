#pragma once

// The sample rules of resources/component/rules.toml, read at the first use. Each entry holds the records of
// its object's interfaces, read by property name, and beside them what no record holds: what the object's
// methods answer from.

#include <standin/component/RulesRecords.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin::rules {

using Texts = std::vector<std::string>;

/// A day of a month, or its `nth` `weekday` (-1 for the last), or the day after another holiday of its group.
struct Holiday {
    std::string name;
    /// The name of the holiday of the group whose next day this is, as the day after Thanksgiving; empty when
    /// the holiday is a day of its own.
    std::string after;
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

/// How a frequency's periods run and when their payments are due: business days after the period's end, or
/// else day `dueDay` of the month `dueMonthsAfter` on.
struct DueRule {
    PeriodKind period = PeriodKind::Monthly;
    int dueBusinessDays = 0;
    int dueMonthsAfter = 0;
    int dueDay = 0;
};

struct Frequency {
    Records<Rules::IPaymentFrequency, Rules::IPaymentFrequency2> records;
    DueRule due;

    const std::string& Id() const { return records.Of<Rules::IPaymentFrequency>().PaymentFrequencyID; }
};

struct SubmitMethod {
    Records<Rules::ISubmitMethod, Rules::ISubmitMethod3, Rules::ISubmitMethod4> records;
    /// The payment reasons that it takes; the first is its default.
    Texts reasons;
    Texts negativeTaxIds;

    const Record<Rules::ISubmitMethod>& Method() const { return records.Of<Rules::ISubmitMethod>(); }
};

struct PaymentTemplate {
    Records<Rules::IRulesPaymentTemplate, Rules::IRulesPaymentTemplate2, Rules::IRulesPaymentTemplate3>
        records;
    /// The one by which the host may ask for the id.
    std::int64_t number = 0;
    Texts laws;
    std::vector<Frequency> frequencies;
    std::vector<SubmitMethod> submitMethods;

    const Record<Rules::IRulesPaymentTemplate>& Template() const {
        return records.Of<Rules::IRulesPaymentTemplate>();
    }
    const Frequency* FrequencyNamed(const std::string& frequencyId) const;
    const SubmitMethod* SubmitMethodNamed(const std::string& type) const;
};

struct FormTemplate {
    Records<Rules::IRulesFormTemplate, Rules::IRulesFormTemplate2> records;
    Texts laws;
    std::vector<Record<Rules::IFormSubmitMethod>> submitMethods;

    const Record<Rules::IFormInfo>& Info() const;
};

struct EnrollmentGroup {
    Record<Rules::IEnrollmentGroup> record;
    std::string agency;
    Texts paymentMethodRules;
    /// Its credential form, but for the header, which bears the form's title.
    Record<Rules::ICredentialData> credentialForm;
};

struct ComplianceItem {
    Record<Rules::IComplianceItem> record;
    bool required = true;
    /// The range of a number.
    double minimum = 0;
    double maximum = 0;
    std::vector<Record<Rules::IComplianceItemListData>> choices;
};

struct SampleRules {
    Records<Rules::IRulesInfo, Rules::IPaymentRulesInfo2> records;
    std::map<std::string, Record<Rules::IJurisdiction>> jurisdictions;
    std::map<std::string, Record<Rules::IAgency>> agencies;
    std::map<std::string, HolidayGroup> holidayGroups;
    std::map<std::string, Record<Rules::IPaymentReason>> paymentReasons;
    std::map<std::string, PaymentTemplate> paymentTemplates;
    std::map<std::string, Record<Rules::IFormTemplateGroup>> formTemplateGroups;
    std::map<std::string, FormTemplate> formTemplates;
    std::map<std::string, EnrollmentGroup> enrollmentGroups;
    std::int64_t complianceRulesVersion = 0;
    Texts complianceDomains;
    std::vector<ComplianceItem> complianceItems;
};

/// Read once from the resource.
const SampleRules& TheSampleRules();

/// Reads rules written as the resource is.
SampleRules ReadSampleRules(std::string_view text, std::string_view source);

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
