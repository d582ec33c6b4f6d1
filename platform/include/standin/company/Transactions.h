#pragma once

#include <velquin/company/TCritType.h>
#include <velquin/company/TransTag.h>

#include <functional>

namespace standin {

/// Saves a new transaction, or a change to one that was read, in one SQL transaction, and announces it
/// (CNotifyDataTransChanged). `transaction` then has its ids.
///
/// It is refused, with a reason for the user and nothing changed, when
/// - its lines do not sum to zero, or it has no legal date;
/// - it was changed or deleted since it was read;
/// - it is a new liability check, and another user has added, changed or removed lines of its payroll items
///   that an open transaction list selects: the check was worked out from amounts that no longer hold.
Util::Status RecordTransaction(TransTag& transaction);

/// Removes a transaction, a damaged one too, and announces it.
Util::Status DeleteTransaction(TransPtrType id, TViewType view);

/// Hands the open transaction lists the lines that other users have added. A list of which they changed or
/// removed lines is told that it is out of date instead. Call it only while no liability check is being
/// prepared: one worked out before the call would no longer be refused.
Util::Status RefreshTransactionLists();

/// Streams the selected lines: paychecks first, then liability payments, each oldest line first. The line
/// lives only as long as the call. Chains are not followed, so the lines of a damaged transaction come too.
Util::Status ForEachLine(const TCritType& criteria, const std::function<void(const TargType&)>& visit);

/// One more than the highest check number of the bank account.
Util::TString NextCheckNumber(RecordNumber account);

}  // namespace standin
