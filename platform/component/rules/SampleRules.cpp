#include "component/rules/SampleRules.h"

#include "base/EmbeddedFiles.h"
#include "base/ProcessWide.h"
#include "component/rules/TableReader.h"

#include <standin/component/RulesComponent.h>

#include <algorithm>
#include <stdexcept>

namespace standin::rules {
namespace {

using namespace Rules;

constexpr std::string_view kResource = "resources/component/rules.toml";

PeriodKind PeriodNamed(TableReader& entry) {
    static constexpr std::pair<std::string_view, PeriodKind> kKinds[] = {
        {"semiweekly", PeriodKind::SemiWeekly}, {"weekly", PeriodKind::Weekly},
        {"monthly", PeriodKind::Monthly},       {"quarterly", PeriodKind::Quarterly},
        {"annual", PeriodKind::Annual},         {"each-payroll", PeriodKind::EachPayroll},
    };
    return entry.OneOf("period", kKinds);
}

Holiday ReadHoliday(TableReader& entry) {
    return {.name = entry.Text("name"),
            .after = entry.Text("after"),
            .month = entry.Number("month"),
            .day = entry.Number("day"),
            .weekday = entry.Number("weekday", -1),
            .nth = entry.Number("nth"),
            .every = entry.Number("every"),
            .since = entry.Number("since"),
            .from = entry.Number("from"),
            .keptOnFriday = entry.Flag("kept-on-friday", true)};
}

Frequency ReadFrequency(TableReader& entry, const std::string& templateId) {
    Frequency frequency;
    entry.Fill(frequency.records, {"IsValid", "PaymentTemplateID"});
    auto& record = frequency.records.Of<IPaymentFrequency>();
    record.IsValid = true;
    record.PaymentTemplateID = templateId;
    frequency.due = {.period = PeriodNamed(entry),
                     .dueBusinessDays = entry.Number("due-business-days"),
                     .dueMonthsAfter = entry.Number("due-months-after"),
                     .dueDay = entry.Number("due-day")};
    return frequency;
}

SubmitMethod ReadSubmitMethod(TableReader& entry, const std::string& templateId) {
    SubmitMethod method;
    entry.Fill(method.records, {"IsValid", "PaymentTemplateID", "DefaultPaymentReasonCode",
                                "IsNegativeLineItemAllowed", "Today", "ReleaseStatus"});
    method.reasons = entry.Texts("reasons");
    method.negativeTaxIds = entry.Texts("negative-tax-ids");
    auto& record = method.records.Of<ISubmitMethod>();
    record.IsValid = true;
    record.PaymentTemplateID = templateId;
    record.DefaultPaymentReasonCode = method.reasons.empty() ? "" : method.reasons.front();
    record.IsNegativeLineItemAllowed = !method.negativeTaxIds.empty();
    record.ReleaseStatus = FileAndPayReleaseStatus::Released;
    return method;
}

PaymentTemplate ReadPaymentTemplate(TableReader& entry, const std::string& id) {
    PaymentTemplate payment;
    entry.Fill(payment.records, {"PaymentTemplateID", "IsValid"});
    auto& record = payment.records.Of<IRulesPaymentTemplate>();
    record.PaymentTemplateID = id;
    record.IsValid = true;
    payment.number = entry.Number64("number");
    payment.laws = entry.Texts("laws");
    payment.frequencies =
        entry.Each("frequencies", [&](TableReader& each) { return ReadFrequency(each, id); });
    payment.submitMethods =
        entry.Each("submit-methods", [&](TableReader& each) { return ReadSubmitMethod(each, id); });
    return payment;
}

FormTemplate ReadFormTemplate(TableReader& entry, const std::string& id) {
    FormTemplate form;
    entry.Fill(form.records, {"FormTemplateID"});
    form.records.Of<IRulesFormTemplate>().FormTemplateID = id;
    form.laws = entry.Texts("laws");
    form.submitMethods = entry.Each("submit-methods", [](TableReader& each) {
        auto method = each.Read<IFormSubmitMethod>({"ReleaseStatus"});
        method.ReleaseStatus = FileAndPayReleaseStatus::Released;
        return method;
    });
    return form;
}

/// Reads the record of an entry that is valid, and whose id, the property `idKey`, is its table's name.
template <class Interface>
auto ValidEntry(std::string Record<Interface>::* idField, std::string_view idKey) {
    return [=](TableReader& entry, const std::string& id) {
        Record<Interface> record = entry.Read<Interface>({idKey, "IsValid"});
        record.*idField = id;
        record.IsValid = true;
        return record;
    };
}

EnrollmentGroup ReadEnrollmentGroup(TableReader& entry, const std::string& id) {
    EnrollmentGroup group{
        .record = ValidEntry(&Record<IEnrollmentGroup>::EnrollmentGroupID, "EnrollmentGroupID")(entry, id)};
    group.agency = entry.Text("agency");
    group.paymentMethodRules = entry.Texts("payment-method-rules");
    group.credentialForm = entry.Nested("credential-form", [](TableReader& form) {
        auto credential = form.Read<ICredentialData>({"IsValid", "Header"});
        credential.IsValid = true;
        return credential;
    });
    return group;
}

ComplianceItem ReadComplianceItem(TableReader& entry, std::int64_t rulesVersion) {
    // An item that does not say is an entry of text.
    Record<IComplianceItem> record{.ItemType = FileAndPayComplianceItemType::Entry,
                                   .DataType = FileAndPayComplianceItemDataType::Text};
    entry.Fill(record, {"RulesVersion"});
    ComplianceItem item{.record = std::move(record),
                        .required = entry.Flag("required", true),
                        .minimum = entry.Real("minimum"),
                        .maximum = entry.Real("maximum"),
                        .choices = entry.Each("choices", [](TableReader& each) {
                            return each.Read<IComplianceItemListData>();
                        })};
    item.record.RulesVersion = rulesVersion;
    return item;
}

SampleRules Read(TableReader& rules) {
    SampleRules sample;
    rules.Fill(sample.records);
    sample.jurisdictions = rules.EachNamed(
        "jurisdictions", ValidEntry(&Record<IJurisdiction>::JurisdictionID, "JurisdictionID"));
    sample.agencies = rules.EachNamed("agencies", ValidEntry(&Record<IAgency>::AgencyID, "AgencyID"));
    sample.holidayGroups = rules.Nested("holiday-groups", [](TableReader& groups) {
        std::map<std::string, HolidayGroup> all;
        for (const std::string& id : groups.Keys()) {
            HolidayGroup group = groups.Each(id, ReadHoliday);
            for (std::size_t index = 0; index < group.size(); ++index) {
                const std::string& after = group[index].after;
                const bool found = std::ranges::any_of(
                    group, [&](const Holiday& other) { return other.name == after && other.after.empty(); });
                if (!after.empty() && !found)
                    throw std::logic_error("The sample rules' holiday-groups." + id + "[" +
                                           std::to_string(index) +
                                           "].after names no holiday of its own day in the group");
            }
            all.emplace(id, std::move(group));
        }
        return all;
    });
    sample.paymentReasons = rules.EachNamed(
        "payment-reasons", ValidEntry(&Record<IPaymentReason>::PaymentReasonCode, "PaymentReasonCode"));
    sample.paymentTemplates = rules.EachNamed("payment-templates", ReadPaymentTemplate);
    sample.formTemplateGroups =
        rules.EachNamed("form-template-groups", [](TableReader& entry, const std::string& id) {
            auto group = entry.Read<IFormTemplateGroup>({"FormTemplateGroupID"});
            group.FormTemplateGroupID = id;
            return group;
        });
    sample.formTemplates = rules.EachNamed("form-templates", ReadFormTemplate);
    sample.enrollmentGroups = rules.EachNamed("enrollment-groups", ReadEnrollmentGroup);
    rules.Nested("compliance", [&](TableReader& compliance) {
        sample.complianceRulesVersion = compliance.Number64("rules-version");
        sample.complianceDomains = compliance.Texts("domains");
        sample.complianceItems = compliance.Each("items", [&](TableReader& each) {
            return ReadComplianceItem(each, sample.complianceRulesVersion);
        });
    });
    return sample;
}

}  // namespace

SampleRules ReadSampleRules(std::string_view text, std::string_view source) {
    return TableReader::ReadTable(toml::parse(text, source), "", Read);
}

const Frequency* PaymentTemplate::FrequencyNamed(const std::string& frequencyId) const {
    const auto found = std::ranges::find(frequencies, frequencyId, &Frequency::Id);
    return found == frequencies.end() ? nullptr : &*found;
}

const SubmitMethod* PaymentTemplate::SubmitMethodNamed(const std::string& type) const {
    const auto found = std::ranges::find(
        submitMethods, type,
        [](const SubmitMethod& method) -> const std::string& { return method.Method().SubmitMethodType; });
    return found == submitMethods.end() ? nullptr : &*found;
}

const Record<IFormInfo>& FormTemplate::Info() const {
    static const Record<IFormInfo> kNone;
    IFormInfo* info = records.Of<IRulesFormTemplate>().FormInfo.GetInterfacePtr();
    return info ? RecordOf(info) : kNone;
}

const SampleRules& TheSampleRules() {
    struct Loaded {
        SampleRules rules = ReadSampleRules(EmbeddedFileContent(kResource), kResource);
    };
    return ProcessWide<Loaded>().rules;
}

bool Overlap(const Texts& some, const Texts& others) {
    return std::ranges::any_of(some,
                               [&](const std::string& text) { return std::ranges::count(others, text) > 0; });
}

}  // namespace standin::rules

namespace standin {

void ReadRules(std::string_view text) { rules::ReadSampleRules(text, "the given rules"); }

}  // namespace standin
