/*
 * Builds the tree for one axis of a report and turns it into an indented outline. The constructor
 * looks up the functions registered for the axis id and lets them fill the tree, and the later
 * calls go through a stored copy of those functions. Outline leaves out nested nodes that MarkUsed
 * has not reached, so all marking must be finished before it is called.
 */
#include "reports/Axis.h"

#include "reports/Registry.h"
#include "reports/Texts.h"

namespace standin {

using enum ReportRow::Kind;

Axis::Axis(AxisId id, const AxisDefTag& request)
    : m_dates(request.dates), m_tree{.definition = request.definition} {
    const AxisFuncTag* functions = FindAxis(id);
    // An empty tree is refused as well, because Find reads the front node. Refuse must not return,
    // since the functions are dereferenced next.
    if (!functions || !functions->Create(&m_tree, &request) || m_tree.nodes.empty())
        Refuse(Phrase::CannotBuildAxis, {NumberText(request.definition->type), NumberText(id)});
    m_functions = *functions;
}

void Axis::ClearTCrit() {
    if (m_functions.ClearTCrit) m_functions.ClearTCrit(&m_tree);
}

NodeIndex Axis::Find(const TargType& line) {
    const NodeIndex node = m_functions.FindTxIn(&m_tree, m_tree.nodes.front().firstChild, &line);
    // The lookup may add nodes, as the transaction axis does, so the size is read after it.
    return node < Size() ? node : kNoNode;
}

void Axis::MarkUsed(NodeIndex node) {
    if (node >= m_used.size()) m_used.resize(Size());
    // Marking covers the whole chain of parents, so the walk can stop at the first node already
    // marked.
    for (; node != kNoNode && !m_used[node]; node = m_tree.nodes[node].parent) m_used[node] = true;
}

bool Axis::SetQZ(TCritEditTag& criteria, NodeIndex node) const {
    return node < Size() && m_functions.SetQZ(&criteria, &m_tree, node);
}

std::vector<OutlineEntry> Axis::Outline() const {
    std::vector<OutlineEntry> outline;
    for (const NodeIndex top : m_tree.ChildrenOf(kNoNode)) AddToOutline(top, 0, outline);
    return outline;
}

void Axis::AddToOutline(NodeIndex node, int depth, std::vector<OutlineEntry>& outline) const {
    if (m_tree.nodes[node].isLeaf) return outline.push_back({Detail, depth, node});

    const bool hasHeading = !m_tree.nodes[node].caption.IsEmpty();
    if (hasHeading) outline.push_back({Heading, depth, node});
    // A group without a caption adds no level: under a heading at depth 0 the children get depth
    // 1, otherwise they stay at 0.
    for (const NodeIndex child : m_tree.ChildrenOf(node))
        if (IsUsed(child)) AddToOutline(child, hasHeading ? depth + 1 : depth, outline);
    if (!TotalCaption(node).IsEmpty()) outline.push_back({Total, depth, node});
}

Util::TString Axis::Caption(NodeIndex index) const {
    const AxisNode& node = m_tree.nodes[index];
    // The dates are added only where the node covers a different period from the report's.
    if (node.dates.IsOpen() || node.dates == m_dates) return node.caption;
    return node.caption + " (" + DescribeDates(node.dates) + ")";
}

Util::TString Axis::TotalCaption(NodeIndex index) const {
    const AxisNode& node = m_tree.nodes[index];
    // With neither caption set the result is empty, and AddToOutline then leaves out the total.
    if (!node.totalCaption.IsEmpty() || node.caption.IsEmpty()) return node.totalCaption;
    return Say(Phrase::TotalOf, {Caption(index)});
}

ReportRow Axis::StartRow(const OutlineEntry& entry, std::size_t cells) const {
    ReportRow row{entry.kind, entry.depth, std::vector<ReportCell>(cells), entry.node};
    // The caption goes into the first cell, so the caller must ask for at least one.
    row.cells.front() = entry.kind == Total ? TotalCaption(entry.node) : Caption(entry.node);
    row.endsSection = entry.kind != Heading && m_functions.PageBreak(&m_tree, entry.node);
    return row;
}

}  // namespace standin
