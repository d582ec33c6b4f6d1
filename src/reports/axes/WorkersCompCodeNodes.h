#pragma once

#include <velquin/company/CWorkersCompCode.h>
#include <velquin/reports/NodeTree.h>

/// One row of a code, and the days that it covers.
struct WorkersCompRow {
    CWorkersCompCode code;
    DateRange dates;
};

/// Splitting gives a code a row for each period of the range in which it has one rate and the company one
/// modification factor.
enum class RateChanges { Ignore, Split };

/// In list order.
std::vector<WorkersCompRow> WorkersCompRows(DateRange range, RateChanges changes);

/// Adds the rows, and after them one over the whole range for the lines without a code.
bool AddWorkersCompCodeNodes(NodeTreeTag* tree, NodeIndex parent, const std::vector<WorkersCompRow>& rows,
                             DateRange range);
