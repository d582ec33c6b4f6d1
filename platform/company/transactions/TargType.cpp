/*
 * Reads a single line by id, leaving a default one when it cannot be read, and tells whether a
 * source line marks a voided check.
 */
#include "company/Sql.h"
#include "company/transactions/Rows.h"

#include <velquin/base/Strings.h>

namespace {

constexpr Util::TextId kVoidText{600, 3};

}  // namespace

TargType::TargType(TransPtrType id, TViewType view) {
    const standin::Family* family = standin::FindFamily(view);
    if (family) standin::Guarded([&] { *this = standin::ReadLine(*family, id).value_or(TargType()); });
}

Util::TString VoidMemoPrefix() { return Util::LoadText(GetVelWinInstance(), kVoidText); }

// Needs all three signs: a check for zero that has cleared but lacks the memo prefix is not a
// void.
bool SourceTargIsVoid(const TargType& source) {
    return source.Data().cleared == ClearedState::Cleared && source.GetForeignAmount().IsZero() &&
           source.GetMemo().View().starts_with(VoidMemoPrefix().View());
}
