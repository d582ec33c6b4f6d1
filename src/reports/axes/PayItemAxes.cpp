/*
 * Builds axes that are one total row over a list of payroll items, and serves them while a report
 * runs. Each creator chooses categories and a filter, and CreateItemList turns the resulting items
 * into a top node, item nodes and a lookup. Transaction lines are then placed through that lookup
 * by item number, and a drill-down goes the other way, from a node back to search criteria.
 */
#include "reports/axes/AxisSteps.h"
#include "reports/axes/PayItemLookup.h"

#include <tamsel/reports/PayrollAxes.h>

#include <velquin/company/TCritType.h>
#include <velquin/company/TargType.h>

#include <algorithm>

// The axes that are one total over a list of payroll items.

namespace {

using enum PayItemCritTypeType;

constexpr NodeCaptions kLiabilityCaptions{233, 234};

/// A stretch of EveryCategory, both ends included.
Categories Between(PayItemCritTypeType first, PayItemCritTypeType last) {
    // Both categories must be in the list, with first no later than last. An absent last would put
    // the end one past the list's own end.
    const Categories all = EveryCategory();
    return {std::ranges::find(all, first), std::ranges::find(all, last) + 1};
}

bool CreateItemList(NodeTreeTag* tree, AxisNodeTag kind, NodeCaptions captions,
                    std::span<const CCPayItem> items) {
    tree->listType = EdListTypeType::PayItem;
    const NodeIndex top = AllocTotalNode(tree, kNoNode, kind, captions);
    // The lookup comes last because it is filled from the finished nodes; a refusal at an earlier
    // step ends the chain with false.
    return top != kNoNode && AddItemNodes(tree, top, items) && CompletePayItemLookup(tree);
}

}  // namespace

bool CreatePayItemAxis(NodeTreeTag* tree, const AxisDefTag* /*request*/) {
    return CreateItemList(tree, AxisNodeTag::AllPayItems, kPlainTotal, ItemsOf(EveryCategory()));
}

bool CreateW2PayItemAxis(NodeTreeTag* tree, const AxisDefTag* request) {
    const W2Selection& selection = request->definition->w2Selection;
    // Keeps first() inside the array: a count of -1 becomes 0, and one above the array size
    // becomes that size. With 0 the span is empty, which ItemFilter takes as all types.
    const int count = std::clamp<int>(selection.count, 0, static_cast<int>(selection.types.size()));
    return CreateItemList(
        tree, AxisNodeTag::AllPayItems, kPlainTotal,
        ItemsOf(Between(Salary, CompanyContribution), {.w2Types = std::span(selection.types).first(count)}));
}

bool CreatePayLiabAxis(NodeTreeTag* tree, const AxisDefTag* /*request*/) {
    return CreateItemList(
        tree, AxisNodeTag::AllLiabilities, kLiabilityCaptions,
        ItemsOf(Between(EmployeeFederalTax, CompanyContribution), {.liabilitiesOnly = true}));
}

bool CreatePayLiabItemAxis(NodeTreeTag* tree, const AxisDefTag* /*request*/) {
    // Between gives one unbroken stretch, so Commission is put in front by hand and its items lead
    // the list.
    std::vector categories{Commission};
    std::ranges::copy(Between(AdditionToGross, CompanyContribution), std::back_inserter(categories));
    return CreateItemList(tree, AxisNodeTag::AllPayItems, kPlainTotal,
                          ItemsOf(categories, {.liabilitiesOnly = true}));
}

NodeIndex FindTxInPayItemAxis(NodeTreeTag* tree, NodeIndex /*start*/, const TargType* line) {
    // Number 0 means a line without a payroll item; it gets no row, and the lookup is not asked.
    const RecordNumber item = line->GetPayItem().GetRecNum();
    return item == 0 ? kNoNode : tree->lookup.Get(item);
}

bool SetQZPayItemAxis(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex node) {
    if (tree->nodes[node].kind == AxisNodeTag::PayItem) SelectPayItem(criteria, tree->nodes[node]);
    return InheritPayrollOnly(criteria, tree);
}

bool SetQZPayLiabAxis(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex node) {
    criteria->searchesLiabilities = tree->definition->criteria.searchesLiabilities;
    criteria->accounts = tree->definition->criteria.accounts;
    return SetQZPayItemAxis(criteria, tree, node);
}

void SetTCritPayItemAxis(NodeTreeTag* tree, TCritType* criteria) {
    RequestPayItemLines(tree, criteria, LineRequest::kPayItem | LineRequest::kWageBase | LineRequest::kView);
}

void ClearTCritPayItemAxis(NodeTreeTag* tree) {
    tree->definition->criteria.flags &= ~TCritEditTag::kPayrollOnly;
    tree->definition->criteria.payItem.flags &= ~CritSelection::kAny;
}
