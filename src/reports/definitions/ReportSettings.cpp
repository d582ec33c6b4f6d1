/*
 * Copies tables of report settings into a report definition and adjusts single columns of its
 * dictionary. The public Apply walks one ReportSettings member by member and hands the nested
 * criteria to the private overload. Callers pass several tables in order, so a later value
 * replaces an earlier one while flags pile up. The column helpers belong after that, once the
 * dictionary has been created.
 */
#include "reports/definitions/ReportSettings.h"

namespace {

// An optional that holds zero or false is still written: .basis = 0 sets the basis to 0, while an
// empty one leaves the member alone. Value is deduced from both arguments, so a setting must have
// exactly the member's type or the call will not compile.
template <class Value>
void Write(Value& member, const std::optional<Value>& setting) {
    if (setting) member = *setting;
}

void Apply(TCritEditTag& criteria, const CriteriaSettings& settings) {
    Write(criteria.accounts, settings.accounts);
    criteria.flags |= settings.flags;
    Write(criteria.name.choice, settings.names);
    Write(criteria.payItem.choice, settings.payItems);
    criteria.payItem.flags |= settings.payItemFlags;
    // A plain bool can only switch a criterion on: true | false stays true, so no later table can
    // turn it off again.
    criteria.postedOnly |= settings.postedOnly;
    criteria.searchesLines |= settings.searchesLines;
    Write(criteria.detail, settings.detail);
    criteria.searchesWages |= settings.searchesWages;
    criteria.searchesLiabilities |= settings.searchesLiabilities;
    if (settings.views) criteria.SetView(*settings.views);
}

}  // namespace

void Apply(ReportDefTag* definition, const ReportSettings& settings) {
    Write(definition->rowAxis, settings.rowAxis);
    Write(definition->rowInterval, settings.rowInterval);
    Write(definition->columnAxis, settings.columnAxis);
    Write(definition->columnInterval, settings.columnInterval);
    Write(definition->subColumnAxis, settings.subColumnAxis);
    Write(definition->summaryStyle, settings.summaryStyle);
    Write(definition->dates.kind, settings.dates);
    Write(definition->showsEachLine, settings.showsEachLine);
    Write(definition->basis, settings.basis);
    Write(definition->detailStyle, settings.detailStyle);
    Write(definition->kind, settings.kind);
    Write(definition->subColumnStyle, settings.subColumnStyle);
    Write(definition->drillDown, settings.drillDown);
    Write(definition->footerStyle, settings.footerStyle);
    Write(definition->sortBy, settings.sortBy);
    definition->layoutFlags |= settings.layoutFlags;
    definition->optionFlags |= settings.optionFlags;
    Write(definition->thenSortBy, settings.thenSortBy);
    Write(definition->sortDirection, settings.sortDirection);
    definition->flags |= settings.flags;
    // Tested after the table's own flags are merged in, so a kMemorized bit from either the
    // definition or this table blocks the change.
    if (settings.fitsToPage && !(definition->flags & ReportFlag::kMemorized))
        definition->optionFlags |= OptionFlag::kFitToPage;
    if (settings.helpKey) definition->helpKey = settings.helpKey;
    Apply(definition->criteria, settings.criteria);
}

void AddAttributes(ReportDefTag* definition, ColumnList columns, std::uint32_t attributes) {
    if (!definition->dictionary) return;
    for (const ColumnId column : columns) (*definition->dictionary)[column].attributes |= attributes;
}

void RemoveAttributes(ReportDefTag* definition, ColumnList columns, std::uint32_t attributes) {
    if (!definition->dictionary) return;
    for (const ColumnId column : columns) (*definition->dictionary)[column].attributes &= ~attributes;
}

void SetCaption(ReportDefTag* definition, ColumnId column, std::int16_t caption) {
    if (definition->dictionary) (*definition->dictionary)[column].caption = caption;
}
