#pragma once

#include <velquin/company/CAccnt.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/CName.h>
#include <velquin/company/CWorkersCompCode.h>
#include <velquin/company/TransactionData.h>

/// One line ("target") of a transaction. It is a value: changing it changes nothing in the company file.
///
/// Earnings and what a liability check pays are positive; what is owed, and the source line of a check, are
/// negative.
class TargType {
public:
    TargType() = default;
    explicit TargType(TargetData data) : m_data(std::move(data)) {}
    /// Reads the line. One that is not there is not valid, and empty throughout.
    TargType(TransPtrType id, TViewType view);

    bool IsValid() const { return m_data.id != 0; }
    TransPtrType GetRecNum() const { return m_data.id; }
    TransPtrType GetTransRecNum() const { return m_data.transactionId; }
    TViewType GetViewType() const { return m_data.view; }
    bool IsSource() const { return m_data.isSource; }

    DateType32 GetDate() const { return m_data.date; }
    /// The day that the line counts for: a paycheck's pay date, or the end of the period that a liability
    /// payment pays.
    DateType32 GetPayrollEffectiveDate() const { return m_data.effectiveDate; }
    /// On a source line, the end of the pay period or the accrual period.
    DateType32 GetThruDate() const { return m_data.thruDate; }

    CCPayItem GetPayItem() const { return CCPayItem(m_data.payItem); }
    std::uint8_t GetMajorPayItem() const { return static_cast<std::uint8_t>(GetPayItem().GetSpecial()); }
    CAccnt GetAccount() const { return CAccnt(m_data.account); }
    CWorkersCompCode GetWorkersCompCode() const { return CWorkersCompCode(m_data.workersCompCode); }
    CName GetName() const { return CName(m_data.name); }
    /// The employee or the payee.
    CName GetTransactionName() const { return CName(m_data.transactionName); }
    CName GetNonEmptyName() const { return m_data.name != 0 ? GetName() : GetTransactionName(); }

    const BalType& GetAmount() const { return m_data.amount; }
    /// The company keeps one currency, so this is the amount.
    const BalType& GetForeignAmount() const { return m_data.amount; }
    const BalType& GetWageBase() const { return m_data.wageBase; }
    const Util::TString& GetMemo() const { return m_data.memo; }

    // Of a source line.
    bool GetToBePrinted() const { return m_data.check.toBePrinted; }
    OnlineState GetOnlineState() const { return m_data.check.onlineState; }
    bool GetPayrollEverSent() const { return m_data.check.everSent; }

    void SetAllAmounts(const BalType& amount) { m_data.amount = amount; }
    void SetPayItem(const CCPayItem& item) { m_data.payItem = item.GetRecNum(); }
    void SetAccount(const CAccnt& account) { m_data.account = account.GetRecNum(); }
    void SetName(const CName& name) { m_data.name = name.GetRecNum(); }
    void SetThruDate(DateType32 date) { m_data.thruDate = date; }
    void SetCleared(ClearedState state) { m_data.cleared = state; }
    void SetToBePrinted(bool toBePrinted) { m_data.check.toBePrinted = toBePrinted; }
    void SetStrMemo(const Util::TString& memo) { m_data.memo = memo; }

    const TargetData& Data() const { return m_data; }
    TargetData& Data() { return m_data; }

private:
    TargetData m_data;
};

/// What the memo of a voided check begins with.
Util::TString VoidMemoPrefix();

/// A voided check's source line is cleared, has no amount and says so in its memo.
bool SourceTargIsVoid(const TargType& source);
