/*
 * Records, deletes and lists transactions, and proposes check numbers. A save checks the
 * transaction, then replaces its stored rows within one database transaction: old lines are read,
 * rows deleted, ids assigned, lines chained and everything inserted. Changes are announced once
 * that has been committed, with the lines from before and after. The helpers throw, and the public
 * functions turn this into a status or, for a check number, an empty text.
 */
#include "company/Sql.h"
#include "company/transactions/Rows.h"
#include "company/transactions/TxList.h"

#include <standin/company/Transactions.h>

#include <algorithm>

namespace standin {
namespace {

constexpr TViewBitset kLiabilityCheckViews{TVIEW_LIABCHECK, TVIEW_EFPLIABCHECK};

void Require(bool holds, const char* reason) {
    if (!holds) throw std::runtime_error(reason);
}

const Family& FamilyOf(TViewType view) {
    const Family* family = FindFamily(view);
    Require(family != nullptr, "This is not a payroll transaction.");
    return *family;
}

void CheckIsSound(const TransTag& transaction) {
    const MasterData& master = transaction.GetMaster().Data();
    Require(LegalDate(master.date), "The transaction needs a date.");
    Require(!master.isInProgress || transaction.GetNumTargets() == 0,
            "A paycheck cannot have amounts while its payroll is in progress.");
    VelDecimal64 sum;
    // Each amount is rounded before it is added, so the balance is tested on rounded figures and
    // not on a total that hides fractions.
    for (const TargType& line : transaction.Targets())
        sum = sum + line.GetAmount().Value().Rounded(kStoredAmountPlaces);
    Require(sum.IsZero(), "The transaction is not in balance.");
}

// The revision is compared with the stored one, so of two people who opened revision 4, the first
// to save makes it 5 and the second is refused.
void CheckIsUnchanged(const Family& family, const MasterData& master) {
    const auto stored = ReadHeader(family, master.id);
    Require(stored.has_value(), "The transaction has been deleted.");
    Require(stored->master.revision == master.revision, "The transaction was changed after it was opened.");
    Require(stored->master.view == master.view, "A transaction cannot become one of another kind.");
}

/// A line keeps its id only when it was part of the stored transaction.
void AssignIds(TransTag& transaction, std::span<const TargType> storedLines) {
    std::vector<TransPtrType*> needed;
    if (TransPtrType& id = transaction.GetMaster().Data().id; id == 0) needed.push_back(&id);
    for (TargType& line : transaction.Targets())
        if (std::ranges::count(storedLines, line.GetRecNum(), &TargType::GetRecNum) == 0)
            needed.push_back(&line.Data().id);
    TransPtrType next = TakeIds(needed.size());
    for (TransPtrType* id : needed) *id = next++;
}

/// Chains the lines, and gives them what they repeat of the header.
void Link(const Family& family, TransTag& transaction) {
    const MasterData& master = transaction.GetMaster().Data();
    const DateType32 periodEnd = transaction.Source().GetThruDate();
    for (std::int32_t index = 0; index <= transaction.GetNumTargets(); ++index) {
        const TargType* next = transaction.GetTarget(index + 1);
        TargetData& line = transaction.GetTarget(index)->Data();
        line.nextId = next ? next->GetRecNum() : 0;
        line.isSource = index == 0;
        line.transactionId = master.id;
        line.view = master.view;
        line.date = master.date;
        // A liability line counts for the end of its period, if there is one; a paycheck line
        // counts for the paycheck's date.
        line.effectiveDate = family.IsPaychecks() || periodEnd.IsZero() ? master.date : periodEnd;
        line.transactionName = master.name;
    }
}

/// Answers the lines that the transaction had before.
std::vector<TargType> Save(TransTag& transaction) {
    MasterData& master = transaction.GetMaster().Data();
    const Family& family = FamilyOf(master.view);
    const bool isNew = master.id == 0;
    CheckIsSound(transaction);

    SqlTransaction save;
    // Asked for new liability checks; an edit is covered by its revision instead.
    if (isNew && kLiabilityCheckViews.Has(master.view))
        Require(!AreListsStaleOn(transaction.Targets()),
                "Another user has paid or changed these liabilities since they were listed.");

    std::vector<TargType> oldLines;
    if (!isNew) {
        CheckIsUnchanged(family, master);
        // Read before the rows are deleted: AssignIds needs these lines to decide which ids stay,
        // and the caller announces them.
        oldLines = ReadLinesOf(family, master.id);
        DeleteRows(family, master.id);
    }
    master.revision = isNew ? 1 : master.revision + 1;
    AssignIds(transaction, oldLines);
    Link(family, transaction);
    InsertRows(family, transaction);
    save.Commit();
    return oldLines;
}

}  // namespace

Util::Status RecordTransaction(TransTag& transaction) {
    // Ids, revision and links are set on a copy, so after a failure the caller still has its
    // transaction unchanged and can try again.
    TransTag saved = transaction;
    std::vector<TargType> oldLines;
    Util::Status status = Guarded([&] { oldLines = Save(saved); });
    if (status.Failed()) return status;
    transaction = saved;
    AnnounceChange(saved.GetMaster().GetRecNum(), saved.GetMaster().GetViewType(), oldLines, saved.Targets());
    return status;
}

Util::Status DeleteTransaction(TransPtrType id, TViewType view) {
    std::vector<TargType> oldLines;
    Util::Status status = Guarded([&] {
        const Family& family = FamilyOf(view);
        SqlTransaction removal;
        oldLines = ReadLinesOf(family, id);
        // Either lines or a header will do, so a damaged transaction that has lost one of them can
        // still be removed.
        Require(!oldLines.empty() || ReadHeader(family, id), "The transaction has been deleted.");
        DeleteRows(family, id);
        removal.Commit();
    });
    if (status.Succeeded()) AnnounceChange(id, view, oldLines, {});
    return status;
}

// Lines visited before a failure have already been handed over, so a failed status means a partial
// walk.
Util::Status ForEachLine(const TCritType& criteria, const std::function<void(const TargType&)>& visit) {
    return Guarded([&] { StreamLines(criteria, 0, visit); });
}

// Takes the highest number on the account across both header tables and adds one: 1042 gives 1043,
// and no checks give 1. Text is cast to a number, so "1042A" counts as 1042 and plain words as 0.
// A failed read gives an empty text.
Util::TString NextCheckNumber(RecordNumber account) {
    std::int64_t highest = 0;
    const Util::Status status = Guarded([&] {
        for (const Family& family : kFamilies) {
            // Account 0 is stored as NULL, and IS, unlike =, matches NULL with NULL.
            Sql row(std::string("SELECT CAST(doc_num AS INTEGER) FROM ") + family.headerTable +
                        " WHERE account_id IS NULLIF(?, 0) ORDER BY CAST(doc_num AS INTEGER) DESC LIMIT 1",
                    account);
            if (row.Step()) highest = std::max(highest, row.Get<std::int64_t>(0));
        }
    });
    // Added as unsigned, because the largest signed value plus one would overflow.
    return status.Succeeded() ? Util::TString(std::to_string(static_cast<std::uint64_t>(highest) + 1))
                              : Util::TString();
}

}  // namespace standin
