/*
 * Supplies the steps that axes of payroll items have in common. Building an axis gathers items by
 * category with ItemsOf, hangs them into the tree with AddItemNodes and, for an axis by name,
 * indexes the leaves with CompleteLookupByName. The remaining functions turn nodes and the
 * report's definition into criteria, and ask for the paycheck lines that the axis needs.
 */
#include "reports/axes/AxisSteps.h"

#include "frame/ModuleLists.h"

#include <velquin/company/EdListViewIter.h>
#include <velquin/company/TCritType.h>

#include <algorithm>

// The order matters: ItemsOf returns its items in the order of the categories it is given.
Categories EveryCategory() {
    using enum PayItemCritTypeType;
    static constexpr std::array kOrder{Salary,
                                       Hourly,
                                       Commission,
                                       Bonus,
                                       AdditionToGross,
                                       AdditionToNet,
                                       EmployeeFederalTax,
                                       CompanyFederalTax,
                                       EmployeeStateTax,
                                       CompanyStateTax,
                                       EmployeeDisability,
                                       CompanyDisability,
                                       EmployeeUnemployment,
                                       CompanyUnemployment,
                                       EmployeeOtherTax,
                                       CompanyOtherTax,
                                       DeductionFromGross,
                                       DeductionFromNet,
                                       CompanyContribution,
                                       DirectDeposit};
    return kOrder;
}

// Items come grouped by category and, within one, in list order. An item that fits two of the
// categories comes twice. An empty w2Types sets no condition.
std::vector<CCPayItem> ItemsOf(Categories categories, ItemFilter filter) {
    const EdListViewIter<CCPayItem> all(GetPayItemListPtr());
    std::vector<CCPayItem> items;
    for (const PayItemCritTypeType category : categories) {
        for (const CCPayItem& item : all) {
            if (filter.liabilitiesOnly && !item.IsLiabilityItem()) continue;
            if (!filter.w2Types.empty() && !item.InW2TypeList(filter.w2Types)) continue;
            if (VelPPayItemInCrit(item, category)) items.push_back(item);
        }
    }
    return items;
}

// Stops at the first node that cannot be allocated and returns false; nodes added before it stay
// in the tree. No items at all count as success.
bool AddItemNodes(NodeTreeTag* tree, NodeIndex parent, std::span<const CCPayItem> items) {
    return std::ranges::all_of(items, [&](const CCPayItem& item) {
        return AllocListNode(tree, parent, AxisNodeTag::PayItem, item) != kNoNode;
    });
}

// Expects a finished tree of names under the first top node with item leaves under each name. The
// same item may stand under several names, so a leaf is found by item and name together.
bool CompleteLookupByName(NodeTreeTag* tree, EdListTag* elements) {
    if (!AllocNodeLookup(tree, elements, GetNameListOfModule())) return false;
    for (const NodeIndex name : tree->ChildrenOf(tree->FirstTop()))
        for (const NodeIndex leaf : tree->ChildrenOf(name))
            tree->lookup.Set(tree->nodes[leaf].element, tree->nodes[name].element, leaf);
    return true;
}

void SelectPayItem(TCritEditTag* criteria, const AxisNode& node) {
    criteria->payItem.choice = ElementChoice(GetPayItemListPtr(), node.element);
}

void SelectName(TCritEditTag* criteria, const AxisNode& node) {
    criteria->name.choice = ElementChoice(GetNameListOfModule(), node.element);
}

bool InheritPayrollOnly(TCritEditTag* criteria, const NodeTreeTag* tree) {
    // Cleared before it is copied, so that the criteria follow the report's definition both when
    // the flag is set there and when it is not.
    criteria->flags &= ~TCritEditTag::kPayrollOnly;
    criteria->flags |= tree->definition->criteria.flags & TCritEditTag::kPayrollOnly;
    return true;
}

// The flags go into the request and into the report's definition, from which InheritPayrollOnly
// copies kPayrollOnly. Fields are added to those already requested.
void RequestPayItemLines(NodeTreeTag* tree, TCritType* criteria, std::uint32_t fields) {
    criteria->request.flags |= TCritEditTag::kPayrollOnly;
    criteria->request.payItemFlags |= CritSelection::kAny;
    criteria->request.fields |= fields;
    tree->definition->criteria.flags |= TCritEditTag::kPayrollOnly;
    tree->definition->criteria.payItem.flags |= CritSelection::kAny;
}
