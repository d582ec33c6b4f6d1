/*
 * Supplies the built-in axes as a table of functions for each axis id. One function creates the
 * nodes, another asks for the line fields that the lookup needs, and a third finds the node of a
 * line. A fourth narrows a set of criteria to a single node. The name axes fill a lookup when they
 * are created, while the transaction axis adds its nodes during the lookup itself.
 */
#include "reports/EngineAxes.h"

#include <velquin/company/TCritType.h>
#include <velquin/company/TargType.h>
#include <velquin/reports/ReportDef.h>

#include <algorithm>

namespace standin {
namespace {

constexpr NodeCaptions kTotal{.total = 1};
constexpr NodeCaptions kNoName{56, 57};
constexpr NodeCaptions kHours{235};
constexpr NodeCaptions kAmount{236};

bool CreateSingleNode(NodeTreeTag* tree, const AxisDefTag* /*request*/) {
    return AllocTotalNode(tree, kNoNode, AxisNodeTag::Total, kTotal, NodeShape::Leaf) != kNoNode;
}

bool CreateHoursAndAmount(NodeTreeTag* tree, const AxisDefTag* /*request*/) {
    // Both are top nodes, so the outline shows them even when they have not been marked as used.
    return AllocTotalNode(tree, kNoNode, AxisNodeTag::HoursColumn, kHours) != kNoNode &&
           AllocTotalNode(tree, kNoNode, AxisNodeTag::AmountColumn, kAmount) != kNoNode;
}

bool CreateTopNode(NodeTreeTag* tree, const AxisDefTag* /*request*/) {
    return AllocTotalNode(tree, kNoNode, AxisNodeTag::Total, kTotal) != kNoNode;
}

/// A tree of all names also has a node for the lines without one.
template <EdListView View>
bool CreateNames(NodeTreeTag* tree, const AxisDefTag* request) {
    tree->listType = EdListTypeType::Name;
    // The top node must exist first, because the names are placed under it. The lookup has to be
    // allocated before the loop below can fill it.
    if (!CreateTopNode(tree, request) || !AddNameNodes(tree, tree->FirstTop(), request->nameList, View) ||
        !AllocNodeLookup(tree, request->nameList))
        return false;
    // This node is added before the loop so that it gets into the lookup along with the names.
    if (View == EdListView::All &&
        AllocTotalNode(tree, tree->FirstTop(), AxisNodeTag::NoName, kNoName, NodeShape::Leaf) == kNoNode)
        return false;
    for (const NodeIndex node : tree->ChildrenOf(tree->FirstTop()))
        tree->lookup.Set(tree->nodes[node].element, node);
    return true;
}

NodeIndex FindFirstTop(NodeTreeTag* tree, NodeIndex /*start*/, const TargType* /*line*/) {
    return tree->FirstTop();
}

NodeIndex FindName(NodeTreeTag* tree, NodeIndex /*start*/, const TargType* line) {
    return tree->lookup.Get(line->Data().transactionName);
}

/// A transaction gets its node with its first line: they arrive one transaction after the other.
NodeIndex FindTransaction(NodeTreeTag* tree, NodeIndex /*start*/, const TargType* line) {
    const auto transaction = static_cast<RecordNumber>(line->GetTransRecNum());
    const NodeIndex last = tree->nodes[tree->FirstTop()].lastChild;
    // Only the last node is compared. Lines of transactions 7, 7, 9 give two nodes, but the order
    // 7, 9, 7 would give three, so the lines must arrive grouped.
    if (last != kNoNode && tree->nodes[last].element == transaction) return last;

    const NodeIndex node =
        AllocTotalNode(tree, tree->FirstTop(), AxisNodeTag::Transaction, {}, NodeShape::Leaf);
    if (node == kNoNode) return kNoNode;
    // The next line of the same transaction is recognised by this element.
    tree->nodes[node].element = transaction;
    tree->nodes[node].caption = line->GetTransactionName().GetQualifiedName();
    return node;
}

bool KeepCriteria(TCritEditTag* /*criteria*/, const NodeTreeTag* /*tree*/, NodeIndex /*node*/) {
    // These axes do not narrow the criteria to a node, yet they report success with the criteria
    // unchanged.
    return true;
}

bool SelectName(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex index) {
    const AxisNode& node = tree->nodes[index];
    // The record number is stored as a choice, which ChosenElement in LineSelection turns back
    // into a record number. Any other kind of node, such as the total, leaves the criteria as they
    // are.
    if (node.kind == AxisNodeTag::Name) criteria->name.choice = ElementChoice(GetNameListPtr(), node.element);
    if (node.kind == AxisNodeTag::NoName) criteria->name.flags |= CritSelection::kNone;
    return true;
}

template <std::uint32_t Fields>
void Request(NodeTreeTag* /*tree*/, TCritType* criteria) {
    // The fields are added to those already there, so several axes can make their requests on one
    // set of criteria.
    criteria->request.fields |= Fields;
}

constexpr PageBreakFunc* kBetweenChapters = PageBreakInPayItemAxis;

// The null entry is ClearTCrit, which Axis tests before it calls. The other functions are called
// without a test, so a new axis must provide them all.
constexpr AxisFuncTag kAxes[] = {
    {AxisId::None, CreateSingleNode, FindFirstTop, KeepCriteria, Request<0>, nullptr, kBetweenChapters},
    {AxisId::ByEmployee, CreateNames<EdListView::Employees>, FindName, SelectName,
     Request<LineRequest::kTransactionName>, nullptr, kBetweenChapters},
    {AxisId::ByName, CreateNames<EdListView::All>, FindName, SelectName,
     Request<LineRequest::kTransactionName>, nullptr, kBetweenChapters},
    {AxisId::HoursAndAmount, CreateHoursAndAmount, FindFirstTop, KeepCriteria, Request<LineRequest::kHours>,
     nullptr, kBetweenChapters},
    {AxisId::ByTransaction, CreateTopNode, FindTransaction, KeepCriteria,
     Request<LineRequest::kTransactionName>, nullptr, kBetweenChapters},
};

}  // namespace

const AxisFuncTag* FindEngineAxis(AxisId id) {
    const AxisFuncTag* found = std::ranges::find(kAxes, id, &AxisFuncTag::id);
    return found == std::end(kAxes) ? nullptr : found;
}

}  // namespace standin
