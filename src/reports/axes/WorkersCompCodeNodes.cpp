/*
 * Works out which rows a workers' compensation code needs for a date range, and adds them to a
 * tree. WorkersCompRows gives one row per code or, when changes split, the code's rate periods cut
 * again where the modification factor changes. AddWorkersCompCodeNodes makes a node of each row
 * and stamps it with its days, so that a line can later be matched by date.
 */
#include "reports/axes/WorkersCompCodeNodes.h"

#include <velquin/company/EdListViewIter.h>
#include <velquin/payroll/WorkersCompManager.h>

#include <algorithm>

namespace {

constexpr NodeCaptions kNoCodeCaptions{362, 363};

// A change on the last day of the range still counts as one. A zero date means that no next rate
// is set.
bool HasOneRateThroughout(const CWorkersCompCode& code, DateRange range) {
    const DateType32 nextChange = code.GetNextRate().start;
    return code.GetCurrentRate().start < range.from && (nextChange.IsZero() || nextChange > range.to);
}

std::vector<DateRange> PeriodsOfOneRate(const CWorkersCompCode& code, DateRange range) {
    if (HasOneRateThroughout(code, range)) return {range};
    const RateHistory history = code.GetRateHistory();
    std::vector<DateRange> periods;
    for (const auto& [start, end, rate] : history.Periods()) {
        if (!range.IsOpen() && (start > range.to || end < range.from)) continue;
        // Days before the first rate get a row too. For a range of 1 January to 31 December and
        // rates from 10 March and 1 July, the rows are 1 January to 9 March, 10 March to 30 June,
        // and 1 July to 31 December.
        if (periods.empty() && range.from < start) periods.push_back({range.from, DateSub(start, 1)});
        periods.push_back(range.IsOpen() ? DateRange{start, end}
                                         : DateRange{std::max(range.from, start), std::min(range.to, end)});
    }
    // Without a rate in the range, the code's earnings still need a row.
    if (periods.empty()) periods.push_back({range.from, range.to.IsZero() ? HighDate() : range.to});
    return periods;
}

/// The company's modification factor applies to every code, so a row of one rate is split where it changes
/// too.
std::vector<DateRange> SplitWhereTheFactorChanges(const std::vector<DateRange>& periods) {
    RateHistory factors;
    WorkersCompManager::GetInstance()->CopyModFactoryRateHistory(factors);
    std::vector<DateRange> split;
    for (DateRange period : periods) {
        for (const RatePeriod& factor : factors.Periods()) {
            // A factor already in force when the period begins makes no cut. One from 1 April cuts
            // a full year into January to March and a rest that starts on 1 April, which later
            // factors may cut again; this relies on factors in order of date.
            if (factor.start <= period.from || factor.start > period.to) continue;
            split.push_back({period.from, DateSub(factor.start, 1)});
            period.from = factor.start;
        }
        split.push_back(period);
    }
    return split;
}

// Takes the result of an allocation directly, so a refused node passes through as false and is
// never indexed.
bool Cover(NodeTreeTag* tree, NodeIndex node, DateRange dates) {
    if (node != kNoNode) tree->nodes[node].dates = dates;
    return node != kNoNode;
}

}  // namespace

std::vector<WorkersCompRow> WorkersCompRows(DateRange range, RateChanges changes) {
    std::vector<WorkersCompRow> rows;
    for (const CWorkersCompCode& code : EdListViewIter<CWorkersCompCode>())
        for (const DateRange dates : changes == RateChanges::Split
                                         ? SplitWhereTheFactorChanges(PeriodsOfOneRate(code, range))
                                         : std::vector{range})
            rows.push_back({code, dates});
    return rows;
}

bool AddWorkersCompCodeNodes(NodeTreeTag* tree, NodeIndex parent, const std::vector<WorkersCompRow>& rows,
                             DateRange range) {
    for (const auto& [code, dates] : rows)
        if (!Cover(tree, AllocListNode(tree, parent, AxisNodeTag::WorkersCompCode, code), dates))
            return false;
    return Cover(
        tree, AllocTotalNode(tree, parent, AxisNodeTag::NoWorkersCompCode, kNoCodeCaptions, NodeShape::Leaf),
        range);
}
