#pragma once

// Paychecks and liability checks as a person would enter them. The lines' accounts come from their payroll
// items, and the source line takes the balance.

#include <velquin/company/TransTag.h>

#include <vector>

namespace standin {

/// Earnings, and what a liability check pays, are positive. A tax, deduction or contribution owed is
/// negative.
struct ItemLine {
    RecordNumber item = 0;
    BalType amount;
    BalType wageBase;
    BalType incomeSubjectToTax;
    BalType quantity;
    BalType rate;
    BalType percentageRate;
    RecordNumber workersCompCode = 0;
    RecordNumber job = 0;
};

struct Paycheck {
    RecordNumber employee = 0;
    DateType32 date;
    /// What makes up the net pay.
    std::vector<ItemLine> lines;
    /// The employer's own taxes and contributions. Their expense side is a line for each account, with no
    /// item.
    std::vector<ItemLine> companyLines;
    /// The pay date, where null.
    DateType32 periodBegin;
    DateType32 periodEnd;
    RecordNumber bankAccount = 0;
    Util::TString number;
    /// Moves the net pay to a line of the direct-deposit item, and so leaves the check's own amount zero.
    bool isDirectDeposit = false;
    CheckState state;
    TViewType view = TVIEW_PAYCHECK;
};

/// With another view, also an adjustment, a prior payment or a refund.
struct LiabilityCheck {
    RecordNumber payee = 0;
    DateType32 date;
    std::vector<ItemLine> lines;
    /// The accrual period that it pays.
    DateType32 periodBegin;
    DateType32 periodEnd;
    RecordNumber bankAccount = 0;
    Util::TString number;
    RecordNumber paymentTemplate = 0;
    Util::TString periodDescription;
    bool isEPayment = false;
    DateType32 settlementDate;
    CheckState state;
    TViewType view = TVIEW_LIABCHECK;
};

TransTag ToTransaction(const Paycheck& paycheck);
TransTag ToTransaction(const LiabilityCheck& check);

/// Answers the new transaction's id. Throws std::runtime_error when it is refused.
TransPtrType Record(const Paycheck& paycheck);
TransPtrType Record(const LiabilityCheck& check);

}  // namespace standin
