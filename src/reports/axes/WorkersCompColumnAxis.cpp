/*
 * Supplies the fixed set of sub-columns for the workers' compensation reports, from a table that
 * gives each its kind, caption, flags and shape. It works as a sub-column axis and refuses any
 * other role. The columns do not divide the transaction lines among themselves: every line is
 * answered with node 0, and a drill-down adds no criteria.
 */
#include <tamsel/reports/WorkersCompAxes.h>

#include <velquin/company/TCritType.h>
#include <velquin/reports/ReportDef.h>

namespace {

using enum AxisNodeTag;

struct SubColumn {
    AxisNodeTag kind;
    std::int16_t caption;
    std::uint32_t displayFlags = AxisNode::kWithoutCurrency;
    NodeShape shape = NodeShape::Group;
};

// CreateWorkersCompColAxis knows a rate column by exactly this combination, so a further flag on
// one entry would make it an ordinary column.
constexpr std::uint32_t kRate = AxisNode::kWithoutCurrency | AxisNode::kNotSummed;

// AmountColumn stands first, and in a tree that starts out empty it becomes node 0, the answer of
// FindTxInWorkerCompColAxis.
constexpr SubColumn kSubColumns[] = {
    {AmountColumn, 364, 0, NodeShape::Leaf}, {OvertimePremiumColumn, 356},
    {WorkersCompWagesColumn, 357},           {HoursColumn, 235},
    {WorkersCompRateColumn, 358, kRate},     {WorkersCompPremiumColumn, 359, 0},
    {ModificationFactorColumn, 360, kRate},  {AdjustedPremiumColumn, 361},
};

}  // namespace

bool CreateWorkersCompColAxis(NodeTreeTag* tree, const AxisDefTag* request) {
    if (request->role != AxisRole::SubColumn) return false;
    // The rows by job are not split where a rate changes, so they have no one rate to show.
    const bool showsRates = request->definition->type != ReportType::WorkersCompByJob;
    for (const SubColumn& column : kSubColumns) {
        const bool isRate = column.displayFlags == kRate;
        // The report by job thus gets six of the eight columns, without the rate and the
        // modification factor.
        if (isRate && !showsRates) continue;
        const NodeIndex node = AllocTotalNode(tree, kNoNode, column.kind, {column.caption}, column.shape);
        if (node == kNoNode) return false;
        tree->nodes[node].displayFlags |= column.displayFlags;
        if (isRate) tree->nodes[node].display = AxisNode::Display::Rate;
    }
    return true;
}

NodeIndex FindTxInWorkerCompColAxis(NodeTreeTag* /*tree*/, NodeIndex /*start*/, const TargType* /*line*/) {
    return 0;
}

bool SetQZWorkersCompColAxis(TCritEditTag* /*criteria*/, const NodeTreeTag* /*tree*/, NodeIndex /*node*/) {
    return true;
}

void SetTCritWorkersCompColAxis(NodeTreeTag* /*tree*/, TCritType* criteria) {
    criteria->request.fields |= LineRequest::kHours;
}
