/*
 * Reads a stored header by id and view; an unknown view, a missing row or a failed read leaves the
 * defaults.
 */
#include "company/Sql.h"
#include "company/transactions/Rows.h"

MasterType::MasterType(TransPtrType id, TViewType view) {
    const standin::Family* family = standin::FindFamily(view);
    if (!family) return;
    standin::Guarded(
        [&] { m_data = standin::ReadHeader(*family, id).value_or(standin::HeaderRow()).master; });
}
