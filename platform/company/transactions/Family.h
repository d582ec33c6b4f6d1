#pragma once

#include <velquin/company/ViewType.h>

#include <array>

namespace standin {

/// The transactions that share a header table and a line table.
struct Family {
    TViewBitset views;
    const char* headerTable;
    const char* lineTable;
    const char* nameColumn;
    const char* effectiveDateColumn;

    bool IsPaychecks() const { return views == kPaycheckViews; }
};

inline constexpr std::array kFamilies{
    Family{kPaycheckViews, "es_paycheck_header", "es_paycheck_lineitem", "employee_id", "transaction_date"},
    Family{kLiabilityPaymentViews, "es_liability_payment_header", "es_liability_payment_lineitem", "payee_id",
           "effective_date"},
};

/// Null for a view that is no payroll transaction's.
constexpr const Family* FindFamily(TViewType view) {
    for (const Family& family : kFamilies)
        if (family.views.Has(view)) return &family;
    return nullptr;
}

}  // namespace standin
