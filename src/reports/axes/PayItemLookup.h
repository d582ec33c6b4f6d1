#pragma once

#include <velquin/reports/NodeTree.h>

/// Gives a finished tree of payroll items its lookup. An item without a node of its own gets the first leaf
/// that stands for it, if there is one.
bool CompletePayItemLookup(NodeTreeTag* tree);
