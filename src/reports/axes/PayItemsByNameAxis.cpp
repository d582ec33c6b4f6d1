/*
 * Lays out the payroll items under each name: a top node, the name rows with perhaps one for no
 * name, and the full list of items below each row. The lookup is keyed by item and name together
 * and is completed once the leaves exist. A transaction line finds its leaf through that pair, and
 * a drill-down from a leaf reads the name back from the parent node.
 */
#include "reports/axes/AxisSteps.h"

#include <tamsel/reports/PayrollAxes.h>

#include <velquin/company/CName.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/TCritType.h>
#include <velquin/company/TargType.h>
#include <velquin/forms/Progress.h>
#include <velquin/reports/ReportModule.h>

namespace {

constexpr NodeCaptions kNoNameCaptions{56};
constexpr Util::TextId kPreparingReport{25600, 1};

bool AddNames(NodeTreeTag* tree, NodeIndex top, const AxisDefTag& request) {
    // The flag is on just while the nodes are added. The result waits in a variable instead of
    // being returned at once, so that the flag also comes off after a failure.
    request.definition->optionFlags |= OptionFlag::kFlatNames;
    const bool added =
        AddNameNodes(tree, top, request.nameList) &&
        ((request.flags & AxisDefTag::kWithoutNoNameRow) ||
         AllocTotalNode(tree, top, AxisNodeTag::NoName, kNoNameCaptions, NodeShape::Leaf) != kNoNode);
    for (const NodeIndex name : tree->ChildrenOf(top)) {
        tree->nodes[name].displayFlags |= AxisNode::kStartsSection;
        tree->nodes[name].listType = EdListTypeType::Name;
    }
    request.definition->optionFlags &= ~OptionFlag::kFlatNames;
    return added;
}

/// `names` are the name nodes, and the row for no name if there is one.
bool AddItemsUnder(NodeTreeTag* tree, const std::vector<NodeIndex>& names, EdListTag* nameList) {
    const CWorking working(GetVelWRptInstance(), EdListViewIter<CName>(nameList).GetTotal(),
                           kPreparingReport);
    // Built once and reused for each name, so the item list is not gathered again for every row.
    const std::vector<CCPayItem> items = ItemsOf(EveryCategory());
    for (const NodeIndex name : names) {
        Percent();
        if (!AddItemNodes(tree, name, items)) return false;
    }
    // Without a single name row there is no place for an item, and the axis counts as not created.
    // The row for no name is enough to prevent that.
    return !names.empty();
}

}  // namespace

bool CreateYtdEmpPItemAxis(NodeTreeTag* tree, const AxisDefTag* request) {
    tree->listType = EdListTypeType::Name;
    const NodeIndex top = AllocTotalNode(tree, kNoNode, AxisNodeTag::AllNames, {});
    return top != kNoNode && AddNames(tree, top, *request) &&
           AddItemsUnder(tree, tree->ChildrenOf(top), request->nameList) &&
           CompleteLookupByName(tree, GetPayItemListPtr());
}

NodeIndex FindTxInYtdEmpPItemAxis(NodeTreeTag* tree, NodeIndex /*start*/, const TargType* line) {
    // A paycheck line charged to a job carries the job's name, but its wages are the employee's.
    const CName name =
        kPaycheckViews.Has(line->GetViewType()) ? line->GetTransactionName() : line->GetNonEmptyName();
    return tree->lookup.Get(line->GetPayItem().GetRecNum(), name.GetRecNum());
}

bool SetQZYtdEmpPItemAxis(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex index) {
    const AxisNode& node = tree->nodes[index];
    if (node.kind == AxisNodeTag::Name || node.kind == AxisNodeTag::NoName) SelectName(criteria, node);
    if (node.kind == AxisNodeTag::NoName)
        criteria->name.flags |= CritSelection::kExact | CritSelection::kNone;
    // An item row means that item for that name, so both go into the criteria. The name comes from
    // the parent, which AddItemsUnder guarantees to be a name row or the row for no name.
    if (node.kind == AxisNodeTag::PayItem) {
        const AxisNode& name = tree->nodes[node.parent];
        SelectPayItem(criteria, node);
        SelectName(criteria, name);
        if (name.kind == AxisNodeTag::NoName) criteria->name.flags |= CritSelection::kNone;
    }
    return InheritPayrollOnly(criteria, tree);
}

void SetTCritYtdEmpPItemAxis(NodeTreeTag* tree, TCritType* criteria) {
    LineRequest& request = criteria->request;
    request.payItemFlags |= CritSelection::kAny;
    request.nameFlags |= CritSelection::kNone;
    request.fields |= LineRequest::kNumber | LineRequest::kAccount | LineRequest::kPayItem |
                      LineRequest::kWageBase | LineRequest::kName | LineRequest::kTransactionName |
                      LineRequest::kView | LineRequest::kHeader;
    request.order = LineRequest::Order::ByName;
    // This flag goes into the report's own definition, not into the request, and so has to be
    // taken off again by ClearTCritYtdEmpPItemAxis.
    tree->definition->criteria.payItem.flags |= CritSelection::kAny;
}

void ClearTCritYtdEmpPItemAxis(NodeTreeTag* tree) {
    tree->definition->criteria.payItem.flags &= ~CritSelection::kAny;
}
