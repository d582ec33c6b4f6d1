#pragma once

#include <velquin/reports/NodeTree.h>
#include <velquin/reports/ReportIds.h>

class TargType;
struct TCritEditTag;
struct TCritType;

enum class AxisRole { Row = 0, Column = 1, SubColumn = 2 };

/// What the engine wants an axis for.
struct AxisDefTag {
    static constexpr std::uint32_t kWithoutNoNameRow = 0x1;

    ReportDefTag* definition = nullptr;
    AxisRole role = AxisRole::Row;
    EdListTag* nameList = nullptr;
    DateRange dates;
    std::uint32_t flags = 0;
};

/// Builds the nodes into an empty tree. After false the tree is not used.
using CreateAxisFunc = bool(NodeTreeTag* tree, const AxisDefTag* request);
/// The line's node, or kNoNode. `start` is the first child of the first top node.
using FindTxInAxisFunc = NodeIndex(NodeTreeTag* tree, NodeIndex start, const TargType* line);
/// Narrows the criteria of a drill-down ("quick zoom") to the node's lines.
using SetQZAxisFunc = bool(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex node);
/// Before a run: asks for what the axis reads.
using SetTCritAxisFunc = void(NodeTreeTag* tree, TCritType* criteria);
/// After a run.
using ClearTCritAxisFunc = void(NodeTreeTag* tree);
/// Whether the node's rows end a section.
using PageBreakFunc = bool(const NodeTreeTag* tree, NodeIndex node);

struct AxisFuncTag {
    AxisId id = AxisId::None;
    CreateAxisFunc* Create = nullptr;
    FindTxInAxisFunc* FindTxIn = nullptr;
    SetQZAxisFunc* SetQZ = nullptr;
    SetTCritAxisFunc* SetTCrit = nullptr;
    /// May be null.
    ClearTCritAxisFunc* ClearTCrit = nullptr;
    PageBreakFunc* PageBreak = nullptr;
};

/// Takes the place of an axis with the same id.
void RptAxisListAdd(const AxisFuncTag* axis);

PageBreakFunc PageBreakInPaySmryAxis, PageBreakInPayLiabAxis, PageBreakInPayItemAxis,
    PageBreakInYtdEmpPItemAxis, PageBreakInW2PayItemAxis, PageBreakInPayLiabItemAxis,
    PageBreakInWorkersCompCodeAxis;
