/*
 * Provides the row axes of the workers' compensation reports: by code, by code and employee, as a
 * plain list, and by job and code. The summary and the employee rows split a code where its rate
 * or the modification factor changes, so a line is placed by code and date; the list and the job
 * rows keep one row per code and need just the lookup. Drill-downs build on each other, each
 * adding its own part before passing the node on. The fields requested for a report must include
 * those that its search reads.
 */
#include "frame/ModuleLists.h"
#include "reports/axes/AxisSteps.h"
#include "reports/axes/WorkersCompCodeNodes.h"

#include <tamsel/reports/WorkersCompAxes.h>

#include <velquin/company/TCritType.h>
#include <velquin/company/TargType.h>

#include <algorithm>

namespace {

using enum AxisNodeTag;

constexpr NodeCaptions kNoNameCaptions{56, 57};
constexpr std::uint32_t kCodeAndHours = LineRequest::kWorkersCompCode | LineRequest::kHours;

EdListTag* CodeList() { return EdListTypeToList(EdListTypeType::WorkersCompCode); }

RecordNumber CodeOf(const TargType* line) { return line->GetWorkersCompCode().GetRecNum(); }

bool IsCodeRow(const AxisNode& node) {
    return node.kind == WorkersCompCode || node.kind == NoWorkersCompCode;
}

/// A top node over the code rows, and a lookup that finds each code's first row.
bool CreateCodeRows(NodeTreeTag* tree, AxisNodeTag topKind, DateRange dates, RateChanges changes) {
    tree->listType = EdListTypeType::WorkersCompCode;
    const NodeIndex top = AllocTotalNode(tree, kNoNode, topKind, kPlainTotal);
    if (top == kNoNode || !AddWorkersCompCodeNodes(tree, top, WorkersCompRows(dates, changes), dates) ||
        !AllocNodeLookup(tree, CodeList()))
        return false;
    // SetQZWorkersCompSmryAxis reads the dates of whichever row it is given, so the top needs them
    // as well as the code rows.
    tree->nodes[top].dates = dates;
    // A split code has several rows, and the first one must stay in the lookup, because
    // FindInPeriodRows walks forward from there and would miss the earlier periods.
    for (const NodeIndex row : tree->ChildrenOf(top))
        if (const RecordNumber code = tree->nodes[row].element; tree->lookup.Get(code) == kNoNode)
            tree->lookup.Set(code, row);
    return true;
}

/// Rate periods stand in the order of their dates, so the user cannot sort them.
bool CreatePeriodRows(NodeTreeTag* tree, AxisNodeTag topKind, const AxisDefTag* request) {
    // Split rows make sense down the side of a report alone, so any other role is refused before a
    // node is added.
    if (request->role != AxisRole::Row || !CreateCodeRows(tree, topKind, request->dates, RateChanges::Split))
        return false;
    request->definition->flags &= ~(ReportFlag::kCanSortRows | ReportFlag::kCanSortColumns);
    return true;
}

/// The first answer of `pick` among the rows that have the line's code and date.
template <class Pick>
NodeIndex FindInPeriodRows(const NodeTreeTag* tree, NodeIndex start, const TargType* line, Pick pick) {
    const RecordNumber code = CodeOf(line);
    // Without a lookup the walk begins at start; a code that the lookup does not know ends it at
    // once. If code 5 has rows for January to March and April to December, a line of 10 May enters
    // at the first, fails its dates and moves to the second.
    for (NodeIndex index = tree->lookup.IsEmpty() ? start : tree->lookup.Get(code); index != kNoNode;
         index = tree->nodes[index].next) {
        const AxisNode& row = tree->nodes[index];
        // The row without a code covers the whole range and is exempt from the date test.
        if (row.element != code ||
            (row.kind != NoWorkersCompCode && !DateInRange(line->GetDate(), row.dates)))
            continue;
        // A row may fit while pick finds nothing below it; the walk then goes on to the next row.
        if (const NodeIndex found = pick(index); found != kNoNode) return found;
    }
    return kNoNode;
}

/// A code row selects its code; any other stands for all earnings.
void SelectRow(TCritEditTag* criteria, const AxisNode& node) {
    if (node.kind == WorkersCompCode)
        criteria->workersCompCode.choice = ElementChoice(CodeList(), node.element);
    else if (node.kind == NoWorkersCompCode)
        criteria->workersCompCode.SelectNone();
    else
        criteria->payItem.choice = PayItemChoice::kEarnings;
}

// The top row is neither kind and leaves the criteria without a job.
void SelectJob(TCritEditTag* criteria, const AxisNode& node) {
    if (node.kind == NoName) criteria->lineName.SelectNone();
    if (node.kind != Name) return;
    SelectName(criteria, node);
    criteria->name.flags |= CritSelection::kExact;
}

}  // namespace

bool CreateWorkersCompSmryAxis(NodeTreeTag* tree, const AxisDefTag* request) {
    return CreatePeriodRows(tree, WorkersCompSummary, request);
}

bool CreateWorkersCompByEEAxis(NodeTreeTag* tree, const AxisDefTag* request) {
    // Each code row gets its own set of employees, and the first refusal stops the work and fails
    // the axis.
    return CreatePeriodRows(tree, WorkersCompByEmployee, request) &&
           std::ranges::all_of(tree->ChildrenOf(tree->FirstTop()),
                               [&](NodeIndex row) { return AddNameNodes(tree, row, request->nameList); });
}

bool CreateWorkersCompListAxis(NodeTreeTag* tree, const AxisDefTag* request) {
    return CreateCodeRows(tree, WorkersCompList, request->dates, RateChanges::Ignore);
}

bool CreateWorkersCompByJobAxis(NodeTreeTag* tree, const AxisDefTag* request) {
    if (request->role != AxisRole::Row) return false;
    tree->listType = EdListTypeType::Name;
    const NodeIndex top = AllocTotalNode(tree, kNoNode, WorkersCompByJob, kPlainTotal);
    if (top == kNoNode || !AddNameNodes(tree, top, GetNameListOfModule(), EdListView::Customers) ||
        AllocTotalNode(tree, top, NoName, kNoNameCaptions, NodeShape::Leaf) == kNoNode)
        return false;

    // Computed once, since every job has the same code rows. The row for no name is among the
    // children of the top and gets them too.
    const std::vector<WorkersCompRow> rows = WorkersCompRows(request->dates, RateChanges::Ignore);
    for (const NodeIndex job : tree->ChildrenOf(top))
        if (!AddWorkersCompCodeNodes(tree, job, rows, request->dates)) return false;
    // Codes repeat under each job, so the code alone would not identify a leaf; the job's name
    // completes the key.
    return CompleteLookupByName(tree, CodeList());
}

NodeIndex FindTxInWorkersCompSmry(NodeTreeTag* tree, NodeIndex start, const TargType* line) {
    return FindInPeriodRows(tree, start, line, [](NodeIndex row) { return row; });
}

NodeIndex FindTxInWorkersCompByEE(NodeTreeTag* tree, NodeIndex start, const TargType* line) {
    // The employee is the name on the paycheck itself, since the name on a line may be that of a
    // job.
    const RecordNumber employee = line->GetTransactionName().GetRecNum();
    return FindInPeriodRows(tree, start, line, [&](NodeIndex row) {
        // The lookup knows code rows only, so the employee is sought one by one among the names
        // below the row.
        NodeIndex name = tree->nodes[row].firstChild;
        while (name != kNoNode && tree->nodes[name].element != employee) name = tree->nodes[name].next;
        return name;
    });
}

NodeIndex FindTxInWorkersCompList(NodeTreeTag* tree, NodeIndex /*start*/, const TargType* line) {
    return tree->lookup.Get(CodeOf(line));
}

NodeIndex FindTxInWorkersCompByJob(NodeTreeTag* tree, NodeIndex /*start*/, const TargType* line) {
    // Here the line's own name is wanted, as that is where the job stands.
    return tree->lookup.Get(CodeOf(line), line->GetName().GetRecNum());
}

bool SetQZWorkersCompSmryAxis(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex node) {
    criteria->dates = CustomDates(tree->nodes[node].dates);
    return SetQZWorkersCompListAxis(criteria, tree, node);
}

bool SetQZWorkersCompByEEAxis(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex index) {
    const AxisNode& node = tree->nodes[index];
    if (node.kind == Name) SelectName(criteria, node);
    // Name nodes are given no dates or code here, so the code row above supplies both.
    return SetQZWorkersCompSmryAxis(criteria, tree, node.kind == Name ? node.parent : index);
}

bool SetQZWorkersCompListAxis(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex node) {
    SelectRow(criteria, tree->nodes[node]);
    return InheritPayrollOnly(criteria, tree);
}

bool SetQZWorkersCompByJobAxis(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex index) {
    const AxisNode& node = tree->nodes[index];
    // A code row lies below its job and takes the job from its parent. The code itself is added by
    // the next call, which for a job or top row selects all earnings instead.
    SelectJob(criteria, IsCodeRow(node) ? tree->nodes[node.parent] : node);
    return SetQZWorkersCompListAxis(criteria, tree, index);
}

void SetTCritWorkersCompSmry(NodeTreeTag* /*tree*/, TCritType* criteria) {
    // The date is needed to choose among the periods of a code.
    criteria->request.fields |= kCodeAndHours | LineRequest::kDate;
}

void SetTCritWorkersCompByEE(NodeTreeTag* tree, TCritType* criteria) {
    // The transaction name is what FindTxInWorkersCompByEE compares with the employees.
    RequestPayItemLines(tree, criteria,
                        kCodeAndHours | LineRequest::kDate | LineRequest::kName |
                            LineRequest::kTransactionName | LineRequest::kHeader);
}

void SetTCritWorkersCompList(NodeTreeTag* tree, TCritType* criteria) {
    // No date is asked for, because each code has a single row over the whole range.
    RequestPayItemLines(tree, criteria, kCodeAndHours | LineRequest::kPayItem);
}

void SetTCritWorkersCompByJob(NodeTreeTag* /*tree*/, TCritType* criteria) {
    criteria->request.fields |= kCodeAndHours | LineRequest::kName;
}
