/*
 * Decides at which axis nodes a report starts a new page: the two payroll summary and liability
 * axes break at top nodes, the others at chapters one level below. The functions only read the
 * tree.
 */
#include <velquin/reports/AxisFunc.h>
#include <velquin/reports/ReportDef.h>

namespace {

bool IsTop(const NodeTreeTag* tree, NodeIndex node) { return tree->nodes[node].parent == kNoNode; }

/// A child of a top node that takes more than one row.
bool IsChapter(const NodeTreeTag* tree, NodeIndex node) {
    // The first test must come first: a top node's parent is kNoNode, which cannot index the
    // nodes. A leaf passes only in a Transactions report.
    return !IsTop(tree, node) && IsTop(tree, tree->nodes[node].parent) &&
           (!tree->nodes[node].isLeaf || tree->definition->kind == ReportKind::Transactions);
}

}  // namespace

bool PageBreakInPaySmryAxis(const NodeTreeTag* tree, NodeIndex node) { return IsTop(tree, node); }
bool PageBreakInPayLiabAxis(const NodeTreeTag* tree, NodeIndex node) { return IsTop(tree, node); }
bool PageBreakInPayItemAxis(const NodeTreeTag* tree, NodeIndex node) { return IsChapter(tree, node); }
bool PageBreakInYtdEmpPItemAxis(const NodeTreeTag* tree, NodeIndex node) { return IsChapter(tree, node); }
bool PageBreakInW2PayItemAxis(const NodeTreeTag* tree, NodeIndex node) { return IsChapter(tree, node); }
bool PageBreakInPayLiabItemAxis(const NodeTreeTag* tree, NodeIndex node) { return IsChapter(tree, node); }
bool PageBreakInWorkersCompCodeAxis(const NodeTreeTag* tree, NodeIndex node) { return IsChapter(tree, node); }
