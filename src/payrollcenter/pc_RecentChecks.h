#pragma once

#include <velquin/company/CName.h>
#include <velquin/company/DQEWrapper.h>

#include <array>

// The checks that the history lists show, newest first.

/// Where a family of checks keeps the fields that the lists read.
struct CheckTable {
    DQE::Table table;
    DQE::FieldId transactionId;
    DQE::FieldId viewType;
    DQE::FieldId date;
    DQE::FieldId targetId;
    /// Only checks of these views; none for all of the family.
    std::array<TViewType, 2> views = {};
};

inline constexpr CheckTable kPaychecks{DQE::Table::Paychecks, DQE::Paycheck::kTransactionId,
                                       DQE::Paycheck::kViewType, DQE::Paycheck::kDate,
                                       DQE::Paycheck::kTargetId};
inline constexpr CheckTable kLiabilityChecks{DQE::Table::LiabilityPayments,
                                             DQE::LiabilityPayment::kTransactionId,
                                             DQE::LiabilityPayment::kViewType,
                                             DQE::LiabilityPayment::kDate,
                                             DQE::LiabilityPayment::kTargetId,
                                             // Those of the e-file-and-pay workflow too.
                                             {TVIEW_LIABCHECK, TVIEW_EFPLIABCHECK}};

struct CheckRef {
    TransPtrType transactionId;
    /// Of the check's source line.
    TransPtrType targetId;
    TViewType view;
    DateType32 date;
};

/// The first day of the histories: 180 days ago.
DateType32 HistoryStart();
/// Those dated from HistoryStart on. Empty when the query fails.
std::vector<CheckRef> ReadRecentChecks(const CheckTable& checks);
/// Those that were paid electronically, of any date.
std::vector<CheckRef> ReadEPaymentChecks();

/// Whether the user may see the payee, where some names are kept from some users.
bool UserMaySee(const CName& payee);
