#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The statements of a batch, without their semicolons and the blanks around them.
std::vector<std::string> SplitSqlBatch(std::string_view batch);

/// A statement in the host database's dialect, as SQLite takes it.
std::string ToSqliteDialect(const std::string& statement);

}  // namespace standin
