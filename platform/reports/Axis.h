#pragma once

#include <standin/reports/ReportTable.h>
#include <velquin/reports/AxisFunc.h>

namespace standin {

/// A node's place among a report's rows or columns.
struct OutlineEntry {
    /// A leaf is a Detail; a group is a Heading, its children and a Total.
    ReportRow::Kind kind;
    int depth;
    NodeIndex node;
};

/// One axis of one run: a tree, and the registered functions that work on it.
class Axis {
public:
    /// Throws std::runtime_error when the tree cannot be built.
    Axis(AxisId id, const AxisDefTag& request);

    const NodeTreeTag& Tree() const { return m_tree; }
    std::size_t Size() const { return m_tree.nodes.size(); }

    void SetTCrit(TCritType& criteria) { m_functions.SetTCrit(&m_tree, &criteria); }
    void ClearTCrit();
    /// kNoNode when the line belongs to none.
    NodeIndex Find(const TargType& line);
    /// Gives the node, and the groups that it is in, a place in the outline.
    void MarkUsed(NodeIndex node);
    bool SetQZ(TCritEditTag& criteria, NodeIndex node) const;

    /// The top nodes, and the others that are used.
    std::vector<OutlineEntry> Outline() const;
    Util::TString Caption(NodeIndex node) const;
    Util::TString TotalCaption(NodeIndex node) const;
    /// An empty row with the entry's caption in its first cell.
    ReportRow StartRow(const OutlineEntry& entry, std::size_t cells) const;

private:
    bool IsUsed(NodeIndex node) const { return node < m_used.size() && m_used[node]; }
    void AddToOutline(NodeIndex node, int depth, std::vector<OutlineEntry>& outline) const;

    AxisFuncTag m_functions;
    DateRange m_dates;
    NodeTreeTag m_tree;
    std::vector<bool> m_used;
};

}  // namespace standin
