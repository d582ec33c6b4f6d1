/*
 * Fills the table that leads from a payroll item's record number to the node that shows it.
 * CompletePayItemLookup first enters the leaves that name an item themselves, then hands each item
 * still without an entry to Search, which walks the tree for the first leaf that covers it. The
 * tree must be finished beforehand, since the table holds node indexes.
 */
#include "reports/axes/PayItemLookup.h"

#include <velquin/company/CCPayItem.h>

#include <algorithm>

namespace {

using enum AxisNodeTag;
using Category = PayItemCritTypeType;

constexpr std::pair<AxisNodeTag, Category> kCategoryOfGroup[] = {
    {DeductionsFromGross, Category::DeductionFromGross},
    {DeductionsFromNet, Category::DeductionFromNet},
    {CompanyContributions, Category::CompanyContribution},
    {EmployeeFederalTaxes, Category::EmployeeFederalTax},
    {EmployeeStateTaxes, Category::EmployeeStateTax},
    {EmployeeDisability, Category::EmployeeDisability},
    {EmployeeUnemployment, Category::EmployeeUnemployment},
    {CompanyFederalTaxes, Category::CompanyFederalTax},
    {CompanyStateTaxes, Category::CompanyStateTax},
    {CompanyDisability, Category::CompanyDisability},
    {CompanyUnemployment, Category::CompanyUnemployment},
    {AllTaxes, Category::AnyTax},
    {EmployeeOtherTaxes, Category::EmployeeOtherTax},
    {CompanyOtherTaxes, Category::CompanyOtherTax},
};

// A kind without a pair in kCategoryOfGroup stands for nothing, so Search passes over such a node
// and whatever lies below it.
bool StandsFor(const AxisNode& node, const CCPayItem& item) {
    if (node.kind == PayItem) return node.element == item.GetRecNum();
    if (node.kind == AnyPayItem) return item.IsValid();
    if (node.kind == AllLiabilities || node.kind == AllPayItems) return true;
    return std::ranges::any_of(kCategoryOfGroup, [&](const auto& group) {
        return group.first == node.kind && VelPPayItemInCrit(item, group.second);
    });
}

NodeIndex Search(const NodeTreeTag& tree, NodeIndex parent, const CCPayItem& item) {
    for (const NodeIndex index : tree.ChildrenOf(parent)) {
        const AxisNode& node = tree.nodes[index];
        const bool matches = StandsFor(node, item);
        if (matches && node.isLeaf) return index;
        // An item node that does not match is still entered, as the wanted item may lie below it;
        // any other mismatch closes the whole branch.
        if (!matches && node.kind != PayItem) continue;
        if (const NodeIndex found = Search(tree, index, item); found != kNoNode) return found;
    }
    return kNoNode;
}

}  // namespace

bool CompletePayItemLookup(NodeTreeTag* tree) {
    EdListTag* items = GetPayItemListPtr();
    if (!AllocNodeLookup(tree, items)) return false;
    for (NodeIndex index = 0; const AxisNode& node : tree->nodes) {
        if (node.isLeaf && (node.kind == PayItem || node.kind == PayItemOnly))
            tree->lookup.Set(node.element, index);
        if (node.isLeaf && node.kind == NoPayItem) tree->lookup.Set(0, index);
        ++index;
    }
    // Own leaves are in place by now, so a group cannot take an item from them. If item 7 has no
    // leaf and the first leaf to cover its category is DeductionsFromNet, 7 leads there; if none
    // covers it, the entry stays kNoNode.
    for (RecordNumber item = items->GetFileCount(); item > 0; --item)
        if (tree->lookup.Get(item) == kNoNode)
            tree->lookup.Set(item, Search(*tree, kNoNode, CCPayItem(item)));
    return true;
}
