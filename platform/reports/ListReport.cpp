/*
 * Lays out the workers' compensation codes as a table and manages the parts of a report definition
 * that such a list needs. CreateListReport adds the filter bag and the dictionary, and must come
 * first: the other setup functions return false without a dictionary. SetMemEdListDict then
 * chooses the fields that LayOutList turns into columns. One table of fields serves the layout,
 * the filters and the checks on field ids.
 */
#include "reports/Layouts.h"
#include "reports/Texts.h"

#include <velquin/company/EdListViewIter.h>

#include <algorithm>

// The workers' compensation codes are the one list that has a report.

namespace standin {
namespace {

using Code = const CWorkersCompCode&;

struct FieldInfo {
    ElementField field;
    CellStyle style;
    ReportCell (*read)(Code code);
};

ReportCell StartOf(const RatePeriod& period) { return DateToString(period.start, YearFormat::Long); }

// A field added here can be shown, filtered on and given a column width without further changes.
constexpr FieldInfo kFields[] = {
    {ElementField::IsHidden, CellStyle::Rate,
     [](Code code) -> ReportCell { return BalCreate(code.GetIsHidden()); }},
    {ElementField::Name, CellStyle::Text, [](Code code) -> ReportCell { return code.GetName(); }},
    {ElementField::CurrentRate, CellStyle::Rate,
     [](Code code) -> ReportCell { return code.GetCurrentRate().rate; }},
    {ElementField::CurrentRateDate, CellStyle::Text,
     [](Code code) { return StartOf(code.GetCurrentRate()); }},
    {ElementField::NextRate, CellStyle::Rate,
     [](Code code) -> ReportCell { return code.GetNextRate().rate; }},
    {ElementField::NextRateDate, CellStyle::Text, [](Code code) { return StartOf(code.GetNextRate()); }},
    {ElementField::Description, CellStyle::Text,
     [](Code code) -> ReportCell { return code.GetDescription(); }},
};

const FieldInfo* FindField(ElementField field) {
    const FieldInfo* found = std::ranges::find(kFields, field, &FieldInfo::field);
    return found == std::end(kFields) ? nullptr : found;
}

bool HasField(const ReportDefTag* definition, RunTimeFieldId id) {
    // The label is accepted although it has no entry in the table; LayOutList skips it.
    return definition->elementDictionary &&
           (id == kLabelFieldId || FindField(definition->elementDictionary->GetField(id)));
}

bool Passes(Code code, const CMemorizableFilterBag& bag) {
    // A code must pass every filter, so an empty bag lets all codes through. A filter on an
    // unknown field rejects every code. A value of 0 on IsHidden keeps the codes that are not
    // hidden.
    return std::ranges::all_of(bag.Filters(), [&](const CLongMemorizableFilter& filter) {
        const FieldInfo* field = FindField(filter.field);
        return field && field->read(code).number == BalCreate(filter.value);
    });
}

}  // namespace

ReportTable LayOutList(const ReportDefTag& definition) {
    // Throws std::bad_optional_access if the definition has no dictionary.
    const CElDictionary& dictionary = definition.elementDictionary.value();
    ReportTable table;
    std::vector<const FieldInfo*> fields;
    for (const RunTimeFieldId id : dictionary.shownFields) {
        if (id == kLabelFieldId) continue;
        // The lookup must succeed, as the pointer is used at once. SetMemEdListDict ensures this
        // by refusing unknown ids.
        const FieldInfo* field = fields.emplace_back(FindField(dictionary.GetField(id)));
        table.columns.push_back({EngineText(kFieldCaptions, field->field), field->style});
    }
    for (Code code : EdListViewIter<CWorkersCompCode>()) {
        if (!Passes(code, definition.filterBag.value())) continue;
        ReportRow& row = table.rows.emplace_back();
        // The cells follow the order in which the columns were added above.
        for (const FieldInfo* field : fields) row.cells.push_back(field->read(code));
    }
    return table;
}

}  // namespace standin

namespace {
constexpr RunTimeFieldId kIdsPerComponent = 1000;
}

RunTimeFieldId CElDictionary::GetRunTimeFieldId(ComponentType component, ElementField field) const {
    // Component 2 and field 5 give 2005, and GetField recovers 5 as the remainder. This needs
    // field numbers below 1000.
    return static_cast<RunTimeFieldId>(component) * kIdsPerComponent + static_cast<RunTimeFieldId>(field);
}

ElementField CElDictionary::GetField(RunTimeFieldId id) const { return ElementField{id % kIdsPerComponent}; }

bool CreateListReport(ReportDefTag* definition, EdListTypeType list) {
    if (list != EdListTypeType::WorkersCompCode) return false;
    // Both parts are created afresh, so earlier filters, widths and shown fields are lost. For any
    // other list the definition is left untouched.
    definition->filterBag.emplace();
    definition->elementDictionary.emplace();
    return true;
}

bool DefineListReportTransDict(ReportDefTag* definition) {
    if (!definition->elementDictionary) return false;
    CElDictionary& dictionary = *definition->elementDictionary;
    // Every width goes back to 1, including those changed by ModColWidthListRptTransDict.
    for (const standin::FieldInfo& info : standin::kFields)
        dictionary.widthFactors[dictionary.GetRunTimeFieldId(ComponentType::Element, info.field)] = 1;
    return true;
}

bool ModColWidthListRptTransDict(ReportDefTag* definition, RunTimeFieldId field, double factor) {
    // Checking for the key first keeps the index below from adding an entry for an unknown field.
    if (!definition->elementDictionary || !definition->elementDictionary->widthFactors.contains(field))
        return false;
    // Factors accumulate: 1 changed by 1.5 and then by 2 becomes 3.
    definition->elementDictionary->widthFactors[field] *= factor;
    return true;
}

bool SetMemEdListDict(ReportDefTag* definition, std::span<const RunTimeFieldId> fields) {
    const auto isKnown = [definition](RunTimeFieldId id) { return standin::HasField(definition, id); };
    // All ids are checked before anything is stored, so a refused call keeps the former selection.
    // Since the list is not empty, HasField has also confirmed that the dictionary exists.
    if (fields.empty() || !std::ranges::all_of(fields, isKnown)) return false;
    definition->elementDictionary->shownFields.assign(fields.begin(), fields.end());
    return true;
}
