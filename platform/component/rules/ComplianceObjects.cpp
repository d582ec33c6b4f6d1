/*
 * Checks compliance settings against the sample rules and finds required ones that an employee
 * lacks. Callers start from a ComplianceRulesInfo object, which lists the domains and makes a
 * Validator; the validator's COM methods pass plain records to Judge and Missing, where the
 * decisions are made. Items and their choices are served by a separate object made from a
 * ComplianceItem. All of it reads from TheSampleRules, and nothing here changes those rules.
 */
#include "component/rules/RulesObjects.h"

#include <algorithm>
#include <charconv>

namespace standin::rules {
namespace {

using namespace Rules;
using Status = FileAndPayComplianceValidationStatus::ComplianceValidationStatusEnum;

const std::vector<ComplianceItem>& Items() { return TheSampleRules().complianceItems; }

// Domain, jurisdiction and name must all match exactly; the first match wins. The result points
// into the rules' own list, so it must not be kept beyond a change to that list.
const ComplianceItem* ItemNamed(const std::string& domain, const std::string& jurisdiction,
                                const std::string& name) {
    for (const ComplianceItem& item : Items())
        if (item.record.DomainID == domain && item.record.JurisdictionID == jurisdiction &&
            item.record.ItemName == name)
            return &item;
    return nullptr;
}

// Tells whether two date ranges overlap, with both ends included. For an item in effect from
// January 1 to June 30, a setting that starts on June 30 still fits and one that starts on July 1
// does not.
bool InEffect(const ComplianceItem& item, DateType32 start, DateType32 end) {
    const DateType32 itemStart = item.record.EffectiveStartDate.Day();
    const DateType32 itemEnd = item.record.EffectiveEndDate.Day();
    // A zero date means an open end, on the setting's side or the item's.
    const bool startsInTime = start.IsZero() || itemEnd.IsZero() || start <= itemEnd;
    const bool endsInTime = end.IsZero() || end >= itemStart;
    return startsInTime && endsInTime;
}

// Compares with the stored value, not with the name shown to users. Null means no such choice.
const Record<IComplianceItemListData>* ChoiceOf(const ComplianceItem& item, const std::string& value) {
    const auto choice = std::ranges::find(item.choices, value, &Record<IComplianceItemListData>::ItemValue);
    return choice == item.choices.end() ? nullptr : &*choice;
}

/// Why a value does not fit the item; empty when it does.
std::string Fault(const ComplianceItem& item, const std::string& value, bool& obsolete) {
    if (value.empty()) return "No value is given.";
    if (item.record.ItemType == FileAndPayComplianceItemType::Choice) {
        const Record<IComplianceItemListData>* choice = ChoiceOf(item, value);
        if (!choice) return "The value is none of the choices.";
        // Set only for a choice that exists. The flag lets Judge tell a withdrawn choice from a
        // wrong value, as both come with a text.
        obsolete = choice->IsObsolete;
        return obsolete ? "The choice is no longer offered." : "";
    }
    if (item.record.DataType == FileAndPayComplianceItemDataType::Number) {
        double number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The whole text must be used up: "12abc" stops after 12 and is refused. from_chars also
        // takes no leading space or plus sign, and reports an error for a number too large for a
        // double.
        if (error != std::errc() || end != value.data() + value.size()) return "The value is no number.";
        // Both limits are themselves allowed.
        if (number < item.minimum || number > item.maximum) return "The number is out of range.";
    }
    if (item.record.DataType == FileAndPayComplianceItemDataType::Date &&
        !StringToDate(value, DateFormat::MonthDayYear))
        return "The value is no date.";
    return {};
}

// Falls back to the value itself when it is not one of the choices, as with numbers and dates.
std::string DescriptionOf(const ComplianceItem& item, const std::string& value) {
    const Record<IComplianceItemListData>* choice = ChoiceOf(item, value);
    return choice ? choice->ItemValueUIName : value;
}

// The order of the tests sets the status: unknown item, dates out of effect, withdrawn choice, bad
// value, valid. A bad value outside the item's dates is thus reported as Obsolete, not Invalid.
Record<IComplianceValidationResult> Judge(const Record<IComplianceItemSetting>& setting) {
    Record<IComplianceValidationResult> result{.Name = setting.Name, .Value = setting.Value};
    const ComplianceItem* item = ItemNamed(setting.Domain, setting.Jurisdiction, setting.Name);
    // Returns early because everything below needs the item. ValueDescription stays unset in this
    // case.
    if (!item) {
        result.Status = Status::Invalid;
        result.ValidationDescription = "The rules know no such setting.";
        return result;
    }
    bool obsolete = false;
    const std::string fault = Fault(*item, setting.Value, obsolete);
    // An older or newer rules version does not fail a setting by itself; it only turns Valid or
    // Invalid into the OutOfSync form. Obsolete has no such form.
    const bool outOfSync = setting.RulesVersion != TheSampleRules().complianceRulesVersion;
    if (!InEffect(*item, setting.EffectiveStartDate.Day(), setting.EffectiveEndDate.Day())) {
        result.Status = Status::Obsolete;
        result.ValidationDescription = "The setting is not in effect for those dates.";
    } else if (obsolete) {
        // Must be tested before the fault text, which is also filled for a withdrawn choice and
        // would make it Invalid.
        result.Status = Status::Obsolete;
        result.ValidationDescription = fault;
    } else if (!fault.empty()) {
        result.Status = outOfSync ? Status::InvalidOutOfSync : Status::Invalid;
        result.ValidationDescription = fault;
    } else {
        result.Status = outOfSync ? Status::ValidOutOfSync : Status::Valid;
    }
    result.ValueDescription = DescriptionOf(*item, setting.Value);
    return result;
}

/// The required items of a domain that concern where the employee lives or works, in the group's
/// jurisdiction. A group that names no jurisdiction is judged by the employee's states: the group of a domain
/// that the employee has no settings for names none.
Texts Missing(const Record<IComplianceEmpMetaData>& employee) {
    // Living or working in the jurisdiction's state is enough.
    const auto concerns = [&](const std::string& jurisdiction) {
        const std::string& state = Find(TheSampleRules().jurisdictions, jurisdiction).StateID;
        return employee.StateLive == state || employee.StateWork == state;
    };
    // A named jurisdiction that does not concern the employee has nothing missing, so the items
    // need not be searched.
    if (!employee.JurisdictionID.empty() && !concerns(employee.JurisdictionID)) return {};
    Texts missing;
    for (const ComplianceItem& item : Items()) {
        const std::string& jurisdiction = item.record.JurisdictionID;
        const bool ofTheGroup = employee.JurisdictionID.empty() ? concerns(jurisdiction)
                                                                : jurisdiction == employee.JurisdictionID;
        // Counts an item as present if its name is among the employee's names; the values are not
        // looked at here.
        if (ofTheGroup && item.required && item.record.DomainID == employee.DomainID &&
            std::ranges::count(employee.Names, item.record.ItemName) == 0)
            missing.push_back(item.record.ItemName);
    }
    return missing;
}

// Holds no state of its own, so one validator can serve any number of settings and employees.
class Validator : public ComObject<IComplianceRulesValidator> {
public:
    HRESULT raw_Validate(IComplianceItemSetting* setting, IComplianceValidationResult** result) override {
        return Answer(result, [&] { return MakeObject(Judge(RecordOf(setting))); });
    }
    HRESULT raw_GetComplianceItemSetting(IComplianceItemSetting** setting) override {
        return Answer(setting, [] {
            // Starts with the current rules version, so a setting filled in from this object is
            // not judged out of sync while the rules stay the same.
            return MakeObject(
                Record<IComplianceItemSetting>{.RulesVersion = TheSampleRules().complianceRulesVersion});
        });
    }
    HRESULT raw_GetComplianceEmpMetaData(IComplianceEmpMetaData** employee) override {
        return Answer(employee, [] { return MakeObject(Record<IComplianceEmpMetaData>()); });
    }
    HRESULT raw_GetAnyMissingComplianceSettings(IComplianceEmpMetaData* employee,
                                                IRulesList** names) override {
        return Answer(names, [&] { return Missing(RecordOf(employee)); });
    }
};

class ComplianceRulesInfo : public ComObject<IComplianceRulesInfo> {
public:
    HRESULT raw_GetComplianceRulesValidator(IComplianceRulesValidator** validator) override {
        return Answer(validator, [] { return Make<Validator>(); });
    }
    HRESULT raw_GetComplianceDomainCount(std::int32_t* count) override {
        return Answer(count,
                      [] { return static_cast<std::int32_t>(TheSampleRules().complianceDomains.size()); });
    }
    HRESULT raw_GetComplianceDomainAtIndex(std::int32_t index, BSTR* domain) override {
        return Answer(domain, [&] {
            const Texts& domains = TheSampleRules().complianceDomains;
            // Indexes start at zero: with 3 domains, 0 to 2 are valid and 3 throws E_INVALIDARG.
            // The size is cast so that both sides of the comparison are signed.
            if (index < 0 || index >= static_cast<std::int32_t>(domains.size()))
                throw _com_error(E_INVALIDARG);
            return domains[index];
        });
    }
};

class ComplianceItemObject : public ComObject<IComplianceItem> {
public:
    explicit ComplianceItemObject(const ComplianceItem& item)
        : ComObject(item.record), m_choices(item.choices) {}

    HRESULT raw_GetListDataCount(std::int32_t* count) override {
        return Answer(count, [&] { return static_cast<std::int32_t>(m_choices.size()); });
    }
    HRESULT raw_GetListDataAtIndex(std::int32_t index, IComplianceItemListData** choice) override {
        return Answer(choice, [&] {
            if (index < 0 || index >= static_cast<std::int32_t>(m_choices.size()))
                throw _com_error(E_INVALIDARG);
            // Makes a new object on each call, so asking twice for one index gives two objects.
            return MakeObject(m_choices[index]);
        });
    }

private:
    // A reference, not a copy: the item given to the constructor must outlive this object, and its
    // list of choices with it.
    const std::vector<Record<IComplianceItemListData>>& m_choices;
};

}  // namespace

_com_ptr_t<IComplianceRulesInfo> MakeComplianceRulesInfo() { return Make<ComplianceRulesInfo>(); }

// Pass an item that stays in place, such as one held by the rules, and not a temporary, because
// the object goes on reading its choices.
_com_ptr_t<IComplianceItem> MakeComplianceItem(const ComplianceItem& item) {
    return Make<ComplianceItemObject>(item);
}

}  // namespace standin::rules
