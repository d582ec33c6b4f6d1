#pragma once

#include <velquin/company/TCritType.h>
#include <velquin/company/TargType.h>

/// An open transaction list.
class TxListTag;

enum class TxListMessage : std::int32_t {
    /// The list has caught up with what other users added.
    Refreshed = 4,
    /// Other users have changed or removed lines that the list had handed on. It cannot say which, so its
    /// lines are to be read again.
    OutOfDate = 5,
    LineAdded = 257,
    LineRemoved = 258,
    LineChanged = 259,
};

/// Comes with the three line messages. The lines live only as long as the message.
struct TxListChange {
    const TargType* oldLine = nullptr;
    const TargType* newLine = nullptr;
};

using TxListProc = void (*)(TxListTag* list, TxListMessage message, const TxListChange* change);

/// Opens a live list. Before it returns, it hands `procedure` every selected line as an added one; then,
/// until it is closed or the company is, each one that this process adds, changes or removes. A line that a
/// change moves into or out of the selection counts as added or removed. The list keeps no lines itself.
///
/// When the lines cannot be read, it fails and `list` is null.
HRESULT CreateTxList(const TCritType& criteria, TxListProc procedure, void* refCon, TxListTag** list);
void CloseTxList(TxListTag* list);
void* TxListGetRefCon(const TxListTag* list);

/// The kind of list whose items are lines.
struct ItemInTxListTag;

/// Derive from this to follow a live list.
template <class Item>
class CTxList {
public:
    CTxList() = default;
    CTxList(const CTxList&) = delete;
    CTxList& operator=(const CTxList&) = delete;
    virtual ~CTxList() { CloseList(); }

    /// Closes the list that is open, if any.
    HRESULT OpenList(const TCritType& criteria) {
        CloseList();
        return CreateTxList(criteria, CTxListProc, this, &m_list);
    }
    void CloseList() { CloseTxList(std::exchange(m_list, nullptr)); }

protected:
    virtual void OnListRefreshed() {}
    virtual void OnListOutOfDate() {}
    virtual void OnLineAdded(const TxListChange* /*change*/) {}
    virtual void OnLineRemoved(const TxListChange* /*change*/) {}
    virtual void OnLineChanged(const TxListChange* /*change*/) {}

private:
    static void CTxListProc(TxListTag* list, TxListMessage message, const TxListChange* change) {
        auto* const self = static_cast<CTxList*>(TxListGetRefCon(list));
        if (!self) return;
        switch (message) {
            case TxListMessage::Refreshed: return self->OnListRefreshed();
            case TxListMessage::OutOfDate: return self->OnListOutOfDate();
            case TxListMessage::LineAdded: return self->OnLineAdded(change);
            case TxListMessage::LineRemoved: return self->OnLineRemoved(change);
            case TxListMessage::LineChanged: return self->OnLineChanged(change);
        }
    }

    TxListTag* m_list = nullptr;
};
