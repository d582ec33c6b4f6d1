/*
 * Reads a whole transaction with its lines in chain order, and balances one through its source
 * line.
 */
#include "company/Sql.h"
#include "company/transactions/Rows.h"

#include <algorithm>

namespace {

/// Puts the lines in the order of their chain. False unless it leads through all of them and ends there.
bool FollowChain(TransPtrType first, std::vector<TargType>& lines) {
    // Swaps each wanted line into place. Rows 7, 9, 8 chained as 7, 8, 9 need one swap, and 9 ends
    // the chain with 0. The search starts at the current place, so a chain that loops back to an
    // earlier line finds nothing and fails.
    TransPtrType wanted = first;
    for (auto place = lines.begin(); place != lines.end(); ++place) {
        const auto found = std::ranges::find(place, lines.end(), wanted, &TargType::GetRecNum);
        if (found == lines.end()) return false;
        std::iter_swap(place, found);
        wanted = place->Data().nextId;
    }
    return wanted == 0 && !lines.empty();
}

}  // namespace

Util::Status TransTag::ReadTrans(TransPtrType id, TViewType view, TransTag* transaction) {
    return standin::Guarded([&] {
        const standin::Family* family = standin::FindFamily(view);
        const auto header = family ? standin::ReadHeader(*family, id) : std::nullopt;
        if (!header) throw std::runtime_error("Transaction " + std::to_string(id) + " does not exist.");

        std::vector<TargType> lines = standin::ReadLinesOf(*family, id);
        if (!FollowChain(header->firstTarget, lines))
            throw std::runtime_error("Transaction " + std::to_string(id) + " is damaged.");
        // Assigned after all checks, so a failed read leaves the caller's transaction as it was.
        transaction->m_master = MasterType(header->master);
        transaction->m_targets = std::move(lines);
    });
}

// Needs the source line to exist, as the sum starts after it. Lines of 1000 and -200 make the
// source -800.
void TransTag::Balance() {
    BalType sum = BalCreate(0);
    for (const TargType& line : Targets().subspan(1)) BalAddPtr(&sum, line.GetAmount());
    Source().SetAllAmounts(BalNegate(sum));
}
