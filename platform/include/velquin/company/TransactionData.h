#pragma once

// The plain values behind TargType and MasterType.

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>
#include <velquin/company/RecordNumber.h>
#include <velquin/company/ViewType.h>

enum class ClearedState : std::int16_t { NotCleared = 0, NewlyCleared = 1, Cleared = 2 };

/// Online: the check goes through the payroll service.
enum class OnlineState : std::int16_t { Offline = 0, Online = 1 };

/// How far a check has come on its way out of the company.
struct CheckState {
    bool toBePrinted = false;
    OnlineState onlineState = OnlineState::Offline;
    bool everSent = false;
};

struct TargetData {
    // Recording a transaction sets this group, from the header and from the line's place in the chain.
    TransPtrType id = 0;
    TransPtrType nextId = 0;
    TransPtrType transactionId = 0;
    TViewType view = TVIEW_NONE;
    bool isSource = false;
    DateType32 date;
    DateType32 effectiveDate;
    RecordNumber transactionName = 0;

    RecordNumber payItem = 0;
    RecordNumber account = 0;
    /// The line's own name, such as the job that the hours were worked on.
    RecordNumber name = 0;
    RecordNumber workersCompCode = 0;
    DateType32 thruDate;
    BalType amount;
    BalType wageBase;
    BalType incomeSubjectToTax;
    BalType quantity;
    BalType rate;
    BalType percentageRate;
    ClearedState cleared = ClearedState::NotCleared;
    Util::TString memo;
    /// Kept for the source line only.
    CheckState check;
};

struct MasterData {
    /// Zero until the transaction is recorded.
    TransPtrType id = 0;
    /// Counts the saves, so that a change cannot overwrite another user's.
    std::int32_t revision = 0;
    TViewType view = TVIEW_NONE;
    DateType32 date;
    /// The employee or the payee.
    RecordNumber name = 0;
    Util::TString number;
    /// Of the pay period or the accrual period. Its end is the source line's through date.
    DateType32 periodBegin;
    std::int32_t assistedServiceId = 0;

    /// Paychecks only: a place kept in a payroll that was begun and not finished. It has no amounts yet.
    bool isInProgress = false;

    // Liability payments only.
    RecordNumber paymentTemplate = 0;
    Util::TString periodDescription;
    DateType32 settlementDate;
    bool isEPayment = false;
    Util::TString payeeAddress;
};
