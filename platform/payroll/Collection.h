#pragma once

#include "company/Sql.h"

#include <velquin/windows/Types.h>

#include <functional>
#include <vector>

namespace standin {

/// What a business object's GetCollection does: appends a record for each row of `select`, all of them or,
/// when they cannot be read, none and E_FAIL.
template <class Record>
HRESULT CollectRows(std::vector<Record>& records, const char* select,
                    const std::function<typename Record::Fields(Sql&)>& read, Util::SourceContext context) {
    std::vector<Record> found;
    const Util::Status status = Guarded(
        [&] {
            for (Sql row(select); row.Step();) found.emplace_back(read(row));
        },
        context);
    if (status.Failed()) return E_FAIL;
    records.insert(records.end(), found.begin(), found.end());
    return S_OK;
}

}  // namespace standin
