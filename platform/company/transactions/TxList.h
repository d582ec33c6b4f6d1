#pragma once

// What saving a transaction has to do with the open transaction lists.

#include <velquin/company/CTxList.h>

#include <span>

namespace standin {

/// Whether other users have touched lines of these lines' payroll items, so that an open list is out of date
/// on them. Throws when the company file cannot be read.
bool AreListsStaleOn(std::span<const TargType> lines);

/// Sends the notifications of a saved change, and between them its lines to the open lists.
void AnnounceChange(TransPtrType transaction, TViewType view, std::span<const TargType> oldLines,
                    std::span<const TargType> newLines);

}  // namespace standin
