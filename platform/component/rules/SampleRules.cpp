#include "component/rules/SampleRules.h"

#include "base/EmbeddedFiles.h"
#include "base/ProcessWide.h"

#include <velquin/base/Strings.h>

#include <toml++/toml.h>

#include <algorithm>
#include <stdexcept>

namespace standin::rules {
namespace {

constexpr std::string_view kResource = "resources/component/rules.toml";

std::string Text(const toml::table& entry, const char* key) {
    return Util::Utf8ToAnsi(entry[key].value_or(std::string()));
}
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

/// Each table of an array at `key`.
template <class Read>
auto EachAt(const toml::table& entry, const char* key, Read read) {
    std::vector<decltype(read(entry))> all;
    if (const toml::array* entries = entry[key].as_array())
        for (const toml::node& each : *entries) all.push_back(read(each.ref<toml::table>()));
    return all;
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
    return {.name = Text(entry, "name"),
            .month = Number(entry, "month"),
            .day = Number(entry, "day"),
            .weekday = Number(entry, "weekday", -1),
            .nth = Number(entry, "nth"),
            .every = Number(entry, "every"),
            .since = Number(entry, "since"),
            .from = Number(entry, "from")};
}

Frequency ReadFrequency(const toml::table& entry, const std::string& templateId) {
    return {.id = Text(entry, "id"),
            .name = Text(entry, "name"),
            .description = Text(entry, "description"),
            .templateId = templateId,
            .period = PeriodNamed(Text(entry, "period")),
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
    return {.type = Text(entry, "type"),
            .description = Text(entry, "description"),
            .templateId = templateId,
            .enrollmentGroup = Text(entry, "enrollment-group"),
            .sendByOffset = Number(entry, "send-by-offset"),
            .settlementDescription = Text(entry, "settlement-description"),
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
            .description = Text(entry, "description"),
            .longDescription = Text(entry, "long-description"),
            .agency = Text(entry, "agency"),
            .laws = TextsAt(entry, "laws"),
            .holidayGroup = Text(entry, "holiday-group"),
            .defaultFrequency = Text(entry, "default-frequency"),
            .defaultSubmitMethod = Text(entry, "default-submit-method"),
            .frequencyOverrideAllowed = Flag(entry, "frequency-override-allowed"),
            .mustSubmitWithForm = Flag(entry, "must-submit-with-form"),
            .formSubmittedWith = Text(entry, "form-submitted-with"),
            .reconciliationFrequency = Text(entry, "reconciliation-frequency"),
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
            .formId = Text(entry, "form-id"),
            .name = Text(entry, "name"),
            .description = Text(entry, "description"),
            .agency = Text(entry, "agency"),
            .laws = TextsAt(entry, "laws"),
            .group = Text(entry, "group"),
            .required = Flag(entry, "required"),
            .category = Text(entry, "category"),
            .breakout = Text(entry, "breakout"),
            .requiresSsn = Flag(entry, "requires-ssn"),
            .requiresEmployeeInfo = Flag(entry, "requires-employee-info"),
            .preprinted = Flag(entry, "preprinted"),
            .isW2 = Flag(entry, "is-w2"),
            .frequencyId = Text(frequency, "id"),
            .frequencyShort = Text(frequency, "short"),
            .frequencyLong = Text(frequency, "long"),
            .defaultSubmitMethod = Text(entry, "default-submit-method"),
            .mustSubmitWithPayment = Flag(entry, "must-submit-with-payment"),
            .paymentSubmittedWith = Text(entry, "payment-submitted-with"),
            .taxFormId = Text(entry, "tax-form-id"),
            .submitMethods = EachAt(entry, "submit-methods", [](const toml::table& each) {
                return FormSubmitMethod{.type = Text(each, "type"),
                                        .description = Text(each, "description"),
                                        .enrollmentGroup = Text(each, "enrollment-group"),
                                        .sendByOffset = Number(each, "send-by-offset")};
            })};
}

EnrollmentGroup ReadEnrollmentGroup(const std::string& id, const toml::node& node) {
    const toml::table& entry = node.ref<toml::table>();
    return {.id = id,
            .uiString = Text(entry, "ui-string"),
            .uiDescription = Text(entry, "ui-description"),
            .required = Flag(entry, "required"),
            .viaWebsite = Flag(entry, "via-website"),
            .websiteInstructions = Text(entry, "website-instructions"),
            .websiteUrl = Text(entry, "website-url"),
            .agency = Text(entry, "agency"),
            .paymentMethodRules = TextsAt(entry, "payment-method-rules"),
            .windowTitle = Text(entry, "window-title"),
            .loginTitle = Text(entry, "login-title"),
            .loginText = Text(entry, "login-text"),
            .enrollText = Text(entry, "enroll-text"),
            .authorizeText = Text(entry, "authorize-text")};
}

ComplianceDataKind DataKindNamed(const std::string& name) {
    if (name == "number") return ComplianceDataKind::Number;
    if (name == "date") return ComplianceDataKind::Date;
    return ComplianceDataKind::Text;
}

ComplianceItem ReadComplianceItem(const toml::table& entry) {
    return {.domain = Text(entry, "domain"),
            .domainName = Text(entry, "domain-name"),
            .instructions = Text(entry, "instructions"),
            .jurisdiction = Text(entry, "jurisdiction"),
            .jurisdictionName = Text(entry, "jurisdiction-name"),
            .stateId = Text(entry, "state-id"),
            .name = Text(entry, "name"),
            .uiName = Text(entry, "ui-name"),
            .uiDescription = Text(entry, "ui-description"),
            .helpLink = Text(entry, "help-link"),
            .isChoice = Text(entry, "type") == "choice",
            .dataKind = DataKindNamed(Text(entry, "data-type")),
            .effectiveStart = DateAt(entry, "effective-start"),
            .effectiveEnd = DateAt(entry, "effective-end"),
            .required = entry["required"].value_or(true),
            .minimum = entry["minimum"].value_or(0.0),
            .maximum = entry["maximum"].value_or(0.0),
            .choices = EachAt(entry, "choices", [](const toml::table& each) {
                return ComplianceChoice{.value = Text(each, "value"),
                                        .uiName = Text(each, "ui-name"),
                                        .uiDescription = Text(each, "ui-description"),
                                        .obsolete = Flag(each, "obsolete")};
            })};
}

SampleRules Read() {
    const toml::table rules = toml::parse(EmbeddedFileContent(kResource), kResource);
    const toml::table& compliance = *rules["compliance"].as_table();
    return {
        .version = Text(rules, "version"),
        .jurisdictions = EachNamed<Jurisdiction>(
            rules, "jurisdictions",
            [](const std::string& id, const toml::node& node) {
                const toml::table& entry = node.ref<toml::table>();
                return Jurisdiction{
                    .id = id, .description = Text(entry, "description"), .stateId = Text(entry, "state-id")};
            }),
        .agencies = EachNamed<Agency>(rules, "agencies",
                                      [](const std::string& id, const toml::node& node) {
                                          const toml::table& entry = node.ref<toml::table>();
                                          return Agency{.id = id,
                                                        .name = Text(entry, "name"),
                                                        .description = Text(entry, "description"),
                                                        .jurisdiction = Text(entry, "jurisdiction")};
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
                                                           .description = Text(entry, "description"),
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
                                         .shortDescription = Text(entry, "short-description"),
                                         .longDescription = Text(entry, "long-description")};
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
