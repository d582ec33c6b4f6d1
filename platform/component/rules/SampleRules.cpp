#include "component/rules/SampleRules.h"

#include "base/EmbeddedFiles.h"
#include "base/ProcessWide.h"
#include "base/TomlReading.h"

#include <algorithm>
#include <stdexcept>

namespace standin::rules {
namespace {

constexpr std::string_view kResource = "resources/component/rules.toml";

bool Flag(const toml::table& entry, const char* key) { return entry[key].value_or(false); }
int Number(const toml::table& entry, const char* key, int otherwise = 0) {
    return entry[key].value_or(otherwise);
}

Texts TextsAt(const toml::table& entry, const char* key) {
    Texts texts;
    if (const toml::array* all = entry[key].as_array())
        for (const toml::node& each : *all) texts.push_back(Util::Utf8ToAnsi(each.value_or(std::string())));
    return texts;
}

DateType32 DateAt(const toml::table& entry, const char* key) {
    const std::optional<toml::date> date = entry[key].value<toml::date>();
    return date ? CreateDate(date->day, date->month, date->year) : NullDate();
}

/// Each table of the table at `key`, by its name.
template <class Value, class Read>
std::map<std::string, Value> EachNamed(const toml::table& rules, const char* key, Read read) {
    std::map<std::string, Value> all;
    if (const toml::table* entries = rules[key].as_table())
        for (const auto& [id, entry] : *entries) all.emplace(id.str(), read(std::string(id.str()), entry));
    return all;
}

PeriodKind PeriodNamed(const std::string& name) {
    static constexpr std::pair<std::string_view, PeriodKind> kKinds[] = {
        {"semiweekly", PeriodKind::SemiWeekly}, {"weekly", PeriodKind::Weekly},
        {"monthly", PeriodKind::Monthly},       {"quarterly", PeriodKind::Quarterly},
        {"annual", PeriodKind::Annual},         {"each-payroll", PeriodKind::EachPayroll},
    };
    for (const auto& [known, kind] : kKinds)
        if (known == name) return kind;
    throw std::logic_error("Unknown kind of period in the sample rules: " + name);
}

Holiday ReadHoliday(const toml::table& entry) {
    return {.name = TextAt(entry, "name"),
            .month = Number(entry, "month"),
            .day = Number(entry, "day"),
            .weekday = Number(entry, "weekday", -1),
            .nth = Number(entry, "nth"),
            .every = Number(entry, "every"),
            .since = Number(entry, "since"),
            .from = Number(entry, "from")};
}

Frequency ReadFrequency(const toml::table& entry, const std::string& templateId) {
    return {.id = TextAt(entry, "id"),
            .name = TextAt(entry, "name"),
            .description = TextAt(entry, "description"),
            .templateId = templateId,
            .period = PeriodNamed(TextAt(entry, "period")),
            .disallowMonthCrossing = Flag(entry, "disallow-month-crossing"),
            .disallowQuarterCrossing = Flag(entry, "disallow-quarter-crossing"),
            .disallowYearCrossing = Flag(entry, "disallow-year-crossing"),
            .splitDueTogether = Flag(entry, "split-due-together"),
            .addHolidayAllowance = Flag(entry, "add-holiday-allowance"),
            .dueBusinessDays = Number(entry, "due-business-days"),
            .dueMonthsAfter = Number(entry, "due-months-after"),
            .dueDay = Number(entry, "due-day")};
}

SubmitMethod ReadSubmitMethod(const toml::table& entry, const std::string& templateId) {
    return {.type = TextAt(entry, "type"),
            .description = TextAt(entry, "description"),
            .templateId = templateId,
            .enrollmentGroup = TextAt(entry, "enrollment-group"),
            .sendByOffset = Number(entry, "send-by-offset"),
            .settlementDescription = TextAt(entry, "settlement-description"),
            .reasons = TextsAt(entry, "reasons"),
            .negativeTaxIds = TextsAt(entry, "negative-tax-ids"),
            .canIncludePenalties = Flag(entry, "can-include-penalties"),
            .canIncludeInterest = Flag(entry, "can-include-interest"),
            .supportsSettlementDate = Flag(entry, "supports-settlement-date")};
}

PaymentTemplate ReadPaymentTemplate(const std::string& id, const toml::node& node) {
    const toml::table& entry = node.ref<toml::table>();
    return {.id = id,
            .number = entry["number"].value_or(std::int64_t{0}),
            .description = TextAt(entry, "description"),
            .longDescription = TextAt(entry, "long-description"),
            .agency = TextAt(entry, "agency"),
            .laws = TextsAt(entry, "laws"),
            .holidayGroup = TextAt(entry, "holiday-group"),
            .defaultFrequency = TextAt(entry, "default-frequency"),
            .defaultSubmitMethod = TextAt(entry, "default-submit-method"),
            .frequencyOverrideAllowed = Flag(entry, "frequency-override-allowed"),
            .mustSubmitWithForm = Flag(entry, "must-submit-with-form"),
            .formSubmittedWith = TextAt(entry, "form-submitted-with"),
            .reconciliationFrequency = TextAt(entry, "reconciliation-frequency"),
            .maySpanReconciliationPeriods = Flag(entry, "may-span-reconciliation-periods"),
            .frequencies =
                EachAt(entry, "frequencies", [&](const auto& each) { return ReadFrequency(each, id); }),
            .submitMethods = EachAt(entry, "submit-methods",
                                    [&](const auto& each) { return ReadSubmitMethod(each, id); })};
}

FormTemplate ReadFormTemplate(const std::string& id, const toml::node& node) {
    const toml::table& entry = node.ref<toml::table>();
    const toml::table& frequency = *entry["frequency"].as_table();
    return {.id = id,
            .formId = TextAt(entry, "form-id"),
            .name = TextAt(entry, "name"),
            .description = TextAt(entry, "description"),
            .agency = TextAt(entry, "agency"),
            .laws = TextsAt(entry, "laws"),
            .group = TextAt(entry, "group"),
            .required = Flag(entry, "required"),
            .category = TextAt(entry, "category"),
            .breakout = TextAt(entry, "breakout"),
            .requiresSsn = Flag(entry, "requires-ssn"),
            .requiresEmployeeInfo = Flag(entry, "requires-employee-info"),
            .preprinted = Flag(entry, "preprinted"),
            .isW2 = Flag(entry, "is-w2"),
            .frequencyId = TextAt(frequency, "id"),
            .frequencyShort = TextAt(frequency, "short"),
            .frequencyLong = TextAt(frequency, "long"),
            .defaultSubmitMethod = TextAt(entry, "default-submit-method"),
            .mustSubmitWithPayment = Flag(entry, "must-submit-with-payment"),
            .paymentSubmittedWith = TextAt(entry, "payment-submitted-with"),
            .taxFormId = TextAt(entry, "tax-form-id"),
            .submitMethods = EachAt(entry, "submit-methods", [](const toml::table& each) {
                return FormSubmitMethod{.type = TextAt(each, "type"),
                                        .description = TextAt(each, "description"),
                                        .enrollmentGroup = TextAt(each, "enrollment-group"),
                                        .sendByOffset = Number(each, "send-by-offset")};
            })};
}

EnrollmentGroup ReadEnrollmentGroup(const std::string& id, const toml::node& node) {
    const toml::table& entry = node.ref<toml::table>();
    return {.id = id,
            .uiString = TextAt(entry, "ui-string"),
            .uiDescription = TextAt(entry, "ui-description"),
            .required = Flag(entry, "required"),
            .viaWebsite = Flag(entry, "via-website"),
            .websiteInstructions = TextAt(entry, "website-instructions"),
            .websiteUrl = TextAt(entry, "website-url"),
            .agency = TextAt(entry, "agency"),
            .paymentMethodRules = TextsAt(entry, "payment-method-rules"),
            .windowTitle = TextAt(entry, "window-title"),
            .loginTitle = TextAt(entry, "login-title"),
            .loginText = TextAt(entry, "login-text"),
            .enrollText = TextAt(entry, "enroll-text"),
            .authorizeText = TextAt(entry, "authorize-text")};
}

ComplianceDataKind DataKindNamed(const std::string& name) {
    if (name == "number") return ComplianceDataKind::Number;
    if (name == "date") return ComplianceDataKind::Date;
    return ComplianceDataKind::Text;
}

ComplianceItem ReadComplianceItem(const toml::table& entry) {
    return {.domain = TextAt(entry, "domain"),
            .domainName = TextAt(entry, "domain-name"),
            .instructions = TextAt(entry, "instructions"),
            .jurisdiction = TextAt(entry, "jurisdiction"),
            .jurisdictionName = TextAt(entry, "jurisdiction-name"),
            .stateId = TextAt(entry, "state-id"),
            .name = TextAt(entry, "name"),
            .uiName = TextAt(entry, "ui-name"),
            .uiDescription = TextAt(entry, "ui-description"),
            .helpLink = TextAt(entry, "help-link"),
            .isChoice = TextAt(entry, "type") == "choice",
            .dataKind = DataKindNamed(TextAt(entry, "data-type")),
            .effectiveStart = DateAt(entry, "effective-start"),
            .effectiveEnd = DateAt(entry, "effective-end"),
            .required = entry["required"].value_or(true),
            .minimum = entry["minimum"].value_or(0.0),
            .maximum = entry["maximum"].value_or(0.0),
            .choices = EachAt(entry, "choices", [](const toml::table& each) {
                return ComplianceChoice{.value = TextAt(each, "value"),
                                        .uiName = TextAt(each, "ui-name"),
                                        .uiDescription = TextAt(each, "ui-description"),
                                        .obsolete = Flag(each, "obsolete")};
            })};
}

SampleRules Read() {
    const toml::table rules = toml::parse(EmbeddedFileContent(kResource), kResource);
    const toml::table& compliance = *rules["compliance"].as_table();
    return {
        .version = TextAt(rules, "version"),
        .jurisdictions = EachNamed<Jurisdiction>(rules, "jurisdictions",
                                                 [](const std::string& id, const toml::node& node) {
                                                     const toml::table& entry = node.ref<toml::table>();
                                                     return Jurisdiction{
                                                         .id = id,
                                                         .description = TextAt(entry, "description"),
                                                         .stateId = TextAt(entry, "state-id")};
                                                 }),
        .agencies = EachNamed<Agency>(rules, "agencies",
                                      [](const std::string& id, const toml::node& node) {
                                          const toml::table& entry = node.ref<toml::table>();
                                          return Agency{.id = id,
                                                        .name = TextAt(entry, "name"),
                                                        .description = TextAt(entry, "description"),
                                                        .jurisdiction = TextAt(entry, "jurisdiction")};
                                      }),
        .holidayGroups =
            EachNamed<HolidayGroup>(rules, "holiday-groups",
                                    [](const std::string& /*id*/, const toml::node& node) {
                                        HolidayGroup group;
                                        for (const toml::node& each : node.ref<toml::array>())
                                            group.push_back(ReadHoliday(each.ref<toml::table>()));
                                        return group;
                                    }),
        .paymentReasons = EachNamed<PaymentReason>(rules, "payment-reasons",
                                                   [](const std::string& id, const toml::node& node) {
                                                       const toml::table& entry = node.ref<toml::table>();
                                                       return PaymentReason{
                                                           .code = id,
                                                           .description = TextAt(entry, "description"),
                                                           .taxItem = Flag(entry, "tax-item"),
                                                           .penalty = Flag(entry, "penalty"),
                                                           .interest = Flag(entry, "interest"),
                                                           .otherExpense = Flag(entry, "other-expense")};
                                                   }),
        .paymentTemplates = EachNamed<PaymentTemplate>(rules, "payment-templates", ReadPaymentTemplate),
        .formTemplateGroups = EachNamed<FormTemplateGroup>(
            rules, "form-template-groups",
            [](const std::string& id, const toml::node& node) {
                const toml::table& entry = node.ref<toml::table>();
                return FormTemplateGroup{.id = id,
                                         .shortDescription = TextAt(entry, "short-description"),
                                         .longDescription = TextAt(entry, "long-description")};
            }),
        .formTemplates = EachNamed<FormTemplate>(rules, "form-templates", ReadFormTemplate),
        .enrollmentGroups = EachNamed<EnrollmentGroup>(rules, "enrollment-groups", ReadEnrollmentGroup),
        .complianceRulesVersion = compliance["rules-version"].value_or(std::int64_t{0}),
        .complianceDomains = TextsAt(compliance, "domains"),
        .complianceItems = EachAt(compliance, "items", ReadComplianceItem),
    };
}

}  // namespace

const Frequency* PaymentTemplate::FrequencyNamed(const std::string& frequencyId) const {
    const auto found = std::ranges::find(frequencies, frequencyId, &Frequency::id);
    return found == frequencies.end() ? nullptr : &*found;
}

const SubmitMethod* PaymentTemplate::SubmitMethodNamed(const std::string& type) const {
    const auto found = std::ranges::find(submitMethods, type, &SubmitMethod::type);
    return found == submitMethods.end() ? nullptr : &*found;
}

const SampleRules& TheSampleRules() {
    struct Loaded {
        SampleRules rules = Read();
    };
    return ProcessWide<Loaded>().rules;
}

bool Overlap(const Texts& some, const Texts& others) {
    return std::ranges::any_of(some,
                               [&](const std::string& text) { return std::ranges::count(others, text) > 0; });
}

}  // namespace standin::rules
