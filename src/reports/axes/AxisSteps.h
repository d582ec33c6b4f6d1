#pragma once

#include <velquin/reports/AxisFunc.h>
#include <velquin/reports/ReportDef.h>

#include <span>

// The steps that the payroll axes share. Those that add nodes answer false when the engine grants no more.

/// A row that only says "Total".
inline constexpr NodeCaptions kPlainTotal{0, 1};

using Categories = std::span<const PayItemCritTypeType>;

/// The categories of all payroll items, in the order that reports list them.
Categories EveryCategory();

struct ItemFilter {
    bool liabilitiesOnly = false;
    /// None stands for all.
    std::span<const W2TrackingTypeType> w2Types;
};

/// The items of one category after those of the other, each in list order.
std::vector<CCPayItem> ItemsOf(Categories categories, ItemFilter filter = {});
bool AddItemNodes(NodeTreeTag* tree, NodeIndex parent, std::span<const CCPayItem> items);

/// For a tree of names with `elements` under each: finds a leaf by its element and its parent's name.
bool CompleteLookupByName(NodeTreeTag* tree, EdListTag* elements);

void SelectPayItem(TCritEditTag* criteria, const AxisNode& node);
void SelectName(TCritEditTag* criteria, const AxisNode& node);
/// How every drill-down ends. Answers true.
bool InheritPayrollOnly(TCritEditTag* criteria, const NodeTreeTag* tree);

/// Asks for lines of payroll transactions with a payroll item, and for these fields of them.
void RequestPayItemLines(NodeTreeTag* tree, TCritType* criteria, std::uint32_t fields);
