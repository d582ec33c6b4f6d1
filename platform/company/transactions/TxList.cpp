#include "company/transactions/TxList.h"

#include "base/ProcessWide.h"
#include "company/Sql.h"
#include "company/transactions/Rows.h"

#include <standin/company/Transactions.h>
#include <velquin/base/Notify.h>
#include <velquin/company/CompanyEvents.h>
#include <velquin/company/TransactionEvents.h>

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <set>

namespace {

using Code = CNotifyDataTransChanged::Code;

void Notify(Code code, TViewType view = TVIEW_NONE, TransPtrType transaction = 0) {
    CNotify<CNotifyDataTransChanged>::NotifyAll({code, view, transaction});
}

/// Changes whenever another connection commits.
std::int64_t DataVersion() {
    standin::Sql version("PRAGMA data_version");
    version.Step();
    return version.Get<std::int64_t>(0);
}

/// Stands for a set of lines without keeping them: for each payroll item, the sum of its lines' hashes.
class Fingerprint {
public:
    void Add(const TargType& line) { m_sums[line.Data().payItem] += Hash(line); }
    void Remove(const TargType& line) { m_sums[line.Data().payItem] -= Hash(line); }
    std::size_t Of(RecordNumber item) const { return m_sums.contains(item) ? m_sums.at(item) : 0; }

    /// Whether both stand for the same lines.
    friend bool operator==(const Fingerprint& left, const Fingerprint& right) {
        const auto holdsAll = [](const Fingerprint& some, const Fingerprint& other) {
            return std::ranges::all_of(
                some.m_sums, [&other](const auto& sum) { return other.Of(sum.first) == sum.second; });
        };
        return holdsAll(left, right) && holdsAll(right, left);
    }

private:
    static std::size_t Hash(const TargType& line) {
        return boost::hash_value(
            std::tuple(line.GetRecNum(), line.GetPayrollEffectiveDate().Packed(),
                       line.GetAmount().Value().ToUnitsOrLargest(standin::kStoredAmountPlaces),
                       line.GetWageBase().Value().ToUnitsOrLargest(standin::kStoredAmountPlaces)));
    }

    std::map<RecordNumber, std::size_t> m_sums;
};

const TargType* FindLine(std::span<const TargType> lines, TransPtrType id) {
    const auto found = std::ranges::find(lines, id, &TargType::GetRecNum);
    return found == lines.end() ? nullptr : &*found;
}

}  // namespace

class TxListTag final : CNotify<CNotifyDataAboutToCloseSystem> {
public:
    TxListTag(TCritType criteria, TxListProc procedure, void* refCon)
        : m_criteria(std::move(criteria)), m_procedure(procedure), m_refCon(refCon) {}

    void* RefCon() const { return m_refCon; }
    void Close() { m_isLive = false; }

    void Fill() {
        m_dataVersion = DataVersion();
        standin::StreamLines(m_criteria, 0, [this](const TargType& line) { DeliverStreamed(line); });
    }

    void CatchUp() {
        if (!MayHaveMissedChanges()) return;
        std::vector<TargType> unseen;
        Fingerprint stored;
        Fingerprint seen = m_delivered;
        standin::StreamLines(m_criteria, 0, [&](const TargType& line) {
            stored.Add(line);
            if (HasSeen(line)) return;
            unseen.push_back(line);
            seen.Add(line);
        });
        if (!(stored == seen)) return Send(TxListMessage::OutOfDate, nullptr);
        if (unseen.empty()) return;
        Notify(Code::BeginBatch);
        for (const TargType& line : unseen) DeliverStreamed(line);
        Notify(Code::EndBatch);
        Send(TxListMessage::Refreshed, nullptr);
    }

    /// A line that this process has saved. Either side may be null.
    void Offer(const TargType* oldLine, const TargType* newLine) {
        const bool wasListed = oldLine && HasSeen(*oldLine) && m_criteria.Selects(oldLine->Data());
        const bool isListed = newLine && m_criteria.Selects(newLine->Data());
        if (isListed) m_savedHere.insert(newLine->GetRecNum());
        if (wasListed || isListed) Deliver(wasListed ? oldLine : nullptr, isListed ? newLine : nullptr);
    }

    bool IsStaleOn(std::span<const TargType> lines) const {
        if (!MayHaveMissedChanges()) return false;
        TCritType criteria = m_criteria;
        criteria.detail = TCritType::Detail::Essentials;
        criteria.payItems.emplace();
        for (const TargType& line : lines)
            if (const RecordNumber item = line.Data().payItem; item != 0 && m_criteria.SelectsPayItem(item))
                criteria.payItems->SetBitN(item);

        Fingerprint stored;
        standin::StreamLines(criteria, 0, [&](const TargType& line) { stored.Add(line); });
        return std::ranges::any_of(lines, [&](const TargType& line) {
            const RecordNumber item = line.Data().payItem;
            return criteria.SelectsPayItem(item) && stored.Of(item) != m_delivered.Of(item);
        });
    }

private:
    void OnNotify(const CNotifyDataAboutToCloseSystem* /*payload*/) override { Close(); }

    bool MayHaveMissedChanges() const { return m_isLive && DataVersion() != m_dataVersion; }

    /// Ids only grow, so what other users add lies above the highest one streamed.
    bool HasSeen(const TargType& line) const {
        return line.GetRecNum() <= m_highestStreamed || m_savedHere.contains(line.GetRecNum());
    }

    void Send(TxListMessage message, const TxListChange* change) {
        if (m_isLive) m_procedure(this, message, change);
    }

    void DeliverStreamed(const TargType& line) {
        m_highestStreamed = std::max(m_highestStreamed, line.GetRecNum());
        Deliver(nullptr, &line);
    }

    void Deliver(const TargType* oldLine, const TargType* newLine) {
        if (oldLine) m_delivered.Remove(*oldLine);
        if (newLine) m_delivered.Add(*newLine);
        using enum TxListMessage;
        const TxListChange change{oldLine, newLine};
        Send(!oldLine ? LineAdded : !newLine ? LineRemoved : LineChanged, &change);
    }

    TCritType m_criteria;
    TxListProc m_procedure;
    void* m_refCon;
    bool m_isLive = true;
    std::int64_t m_dataVersion = 0;
    TransPtrType m_highestStreamed = 0;
    std::set<TransPtrType> m_savedHere;
    Fingerprint m_delivered;
};

namespace {

using Lists = std::vector<std::shared_ptr<TxListTag>>;

Lists& OpenLists() { return standin::ProcessWide<Lists>(); }

/// To walk while list procedures run: they may open and close lists.
Lists OpenListsNow() { return OpenLists(); }

}  // namespace

HRESULT CreateTxList(const TCritType& criteria, TxListProc procedure, void* refCon, TxListTag** list) {
    const auto opened = std::make_shared<TxListTag>(criteria, procedure, refCon);
    OpenLists().push_back(opened);
    *list = opened.get();
    const Util::Status status = standin::Guarded([&] { opened->Fill(); });
    if (status.Failed()) CloseTxList(std::exchange(*list, nullptr));
    return status.Code();
}

void CloseTxList(TxListTag* list) {
    if (!list) return;
    list->Close();
    std::erase_if(OpenLists(), [list](const auto& open) { return open.get() == list; });
}

void* TxListGetRefCon(const TxListTag* list) { return list ? list->RefCon() : nullptr; }

bool standin::AreListsStaleOn(std::span<const TargType> lines) {
    return std::ranges::any_of(OpenLists(), [&](const auto& list) { return list->IsStaleOn(lines); });
}

Util::Status standin::RefreshTransactionLists() {
    return Guarded([] {
        for (const auto& list : OpenListsNow()) list->CatchUp();
    });
}

void standin::AnnounceChange(TransPtrType transaction, TViewType view, std::span<const TargType> oldLines,
                             std::span<const TargType> newLines) {
    // A list that a receiver opens from here on has read the change already.
    const Lists lists = OpenListsNow();
    Notify(Code::Begin, view, transaction);
    for (const auto& list : lists) {
        for (const TargType& line : oldLines) list->Offer(&line, FindLine(newLines, line.GetRecNum()));
        for (const TargType& line : newLines)
            if (!FindLine(oldLines, line.GetRecNum())) list->Offer(nullptr, &line);
    }
    Notify(Code::End, view, transaction);
    Notify(Code::Done, view, transaction);
}
