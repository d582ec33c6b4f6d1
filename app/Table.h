#pragma once

#include <string>
#include <vector>

namespace velhost {

/// A list or a report, ready to print. Its texts are the application's.
struct Table {
    struct Column {
        std::string title;
        bool alignRight = false;
    };
    /// May be shorter than the columns.
    using Row = std::vector<std::string>;

    std::vector<Column> columns;
    std::vector<Row> rows;
};

/// The widest that a cell is shown in columns: a longer one, such as a long memo, is cut and ends in "…".
inline constexpr std::size_t kWidestCell = 80;
/// The titles, a rule and the rows, in columns as wide as they need to be, up to kWidestCell. The lines are
/// UTF-8.
std::vector<std::string> AlignedLines(const Table& table);
/// How many of those lines come before the rows.
inline constexpr std::size_t kTitleLines = 2;
/// The titles and the rows, whole, quoted where they must be. The lines are UTF-8.
std::vector<std::string> CsvLines(const Table& table);

void PrintTable(const Table& table, bool csv);

}  // namespace velhost
