#pragma once

#include <velquin/company/TransTag.h>

#include <memory>
#include <optional>

/// A recorded check, opened to be read or changed: what CPaycheck and CLiabilityCheck share.
class CCheck {
public:
    CCheck(const CCheck&) = delete;
    CCheck& operator=(const CCheck&) = delete;

    DateType32 GetDate() const { return Master().date; }
    /// As on the source line: negative for a payment.
    BalType GetAmount() const { return m_transaction.Source().GetAmount(); }
    CAccnt GetAccount() const { return m_transaction.Source().GetAccount(); }
    CName GetPayee() const { return CName(Master().name); }
    Util::TString GetNumber() const { return Master().number; }
    bool IsToBePrinted() const { return m_transaction.Source().GetToBePrinted(); }
    OnlineState GetOnlineState() const { return m_transaction.Source().GetOnlineState(); }
    bool WasEverSent() const { return m_transaction.Source().GetPayrollEverSent(); }
    const TransTag& GetTransaction() const { return m_transaction; }

    /// Fails during an edit, and when the check was changed or deleted since it was opened.
    HRESULT BeginEdit();
    void ClearToBePrinted() { m_transaction.Source().SetToBePrinted(false); }
    /// Gives the check the next number of its account, unless it has one. Answers its number.
    Util::TString TakeCheckNumber();
    /// Fails outside an edit.
    HRESULT Save();
    /// Drops what was not saved.
    void EndEdit();

protected:
    CCheck() = default;
    ~CCheck() = default;

    /// Fails, leaving `check` null, when no whole transaction of the view's family has this id.
    template <class Check>
    static HRESULT Open(TransPtrType id, TViewType view, std::unique_ptr<Check>* check) {
        *check = std::make_unique<Check>();
        const Util::Status status = TransTag::ReadTrans(id, view, &(*check)->m_transaction);
        if (status.Failed()) check->reset();
        return status.Code();
    }

    const MasterData& Master() const { return m_transaction.GetMaster().Data(); }

private:
    TransTag m_transaction;
    /// During an edit, the check as it was last saved.
    std::optional<TransTag> m_saved;
};
