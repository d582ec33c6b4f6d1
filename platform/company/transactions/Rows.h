#pragma once

// The SQL of the transaction tables. Failures throw.

#include "company/transactions/Columns.h"

#include <velquin/company/TransTag.h>

#include <functional>

namespace standin {

using LineVisitor = std::function<void(const TargType&)>;

std::optional<HeaderRow> ReadHeader(const Family& family, TransPtrType transaction);
std::optional<TargType> ReadLine(const Family& family, TransPtrType line);
/// Every line that names the transaction, whether or not its chain reaches it.
std::vector<TargType> ReadLinesOf(const Family& family, TransPtrType transaction);
/// The selected lines whose id is above `after`.
void StreamLines(const TCritType& criteria, TransPtrType after, const LineVisitor& visit);

/// The first of `count` ids that nothing has had before. Throws when the host's ids have none left.
TransPtrType TakeIds(std::size_t count);
void InsertRows(const Family& family, const TransTag& transaction);
void DeleteRows(const Family& family, TransPtrType transaction);

}  // namespace standin
