/*
 * Lays out a Table as aligned columns or as CSV. Both start from Grid, which puts the titles in as
 * the first row and brings every row to the same length in UTF-8, so the later steps need not
 * check either. The aligned layout then cuts wide cells, measures the columns and adds the rule,
 * in that order; CSV keeps its cells whole.
 */
#include "app/Table.h"

#include "app/Console.h"

#include <algorithm>

namespace velhost {
namespace {

constexpr std::string_view kGap = "  ";

/// The titles and then the rows, all of one length and all UTF-8.
std::vector<Table::Row> Grid(const Table& table) {
    std::vector<Table::Row> grid(1);
    for (const Table::Column& column : table.columns) grid.front().push_back(column.title);
    grid.insert(grid.end(), table.rows.begin(), table.rows.end());
    for (Table::Row& row : grid) {
        // A short row gains empty cells and a long one loses those past the last column.
        // AlignedLines relies on this when it uses a cell's index to look up its column.
        row.resize(table.columns.size());
        for (std::string& cell : row) cell = OneLineForConsole(cell);
    }
    return grid;
}

/// The cell, cut to kWidestCell characters with the mark at its end when it is wider.
void CutToWidest(std::string& cell) {
    if (CharacterCount(cell) <= kWidestCell) return;
    std::size_t characters = 0;
    std::size_t end = 0;
    // Up to the first byte of the character after the last one kept, so that no character is split.
    for (; end < cell.size(); ++end) {
        // In UTF-8 every byte of a character after its first has the top bits 10.
        const bool startsCharacter = (static_cast<unsigned char>(cell[end]) & 0xC0) != 0x80;
        // The mark needs a place too, so with a limit of 80 the loop stops at the first byte of
        // the 80th character and keeps 79.
        if (startsCharacter && characters++ == kWidestCell - 1) break;
    }
    cell.resize(end);
    cell += "\u2026";
}

std::vector<std::size_t> Widths(const std::vector<Table::Row>& grid) {
    std::vector<std::size_t> widths(grid.front().size());
    for (const Table::Row& row : grid)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
    return widths;
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // Quotation marks inside the text are doubled: a "b" becomes "a ""b""".
    for (const char character : text) quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

}  // namespace

std::vector<std::string> AlignedLines(const Table& table) {
    std::vector<Table::Row> grid = Grid(table);
    for (Table::Row& row : grid) std::ranges::for_each(row, CutToWidest);
    const std::vector<std::size_t> widths = Widths(grid);
    // Added only now because it is drawn from the finished widths. Together with the titles it
    // makes up the lines that kTitleLines counts.
    Table::Row& rule = *grid.emplace(grid.begin() + 1);
    for (const std::size_t width : widths) rule.emplace_back(width, '-');

    std::vector<std::string> lines;
    for (const Table::Row& row : grid) {
        std::string& line = lines.emplace_back();
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Each width is the largest count in its column, and the rule is exactly as wide, so
            // this unsigned subtraction cannot wrap.
            const std::string padding(widths[column] - CharacterCount(row[column]), ' ');
            line += table.columns[column].alignRight ? padding + row[column] : row[column] + padding;
            line += kGap;
        }
        // For a line of blanks alone, npos + 1 is 0 and the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
    }
    return lines;
}

std::vector<std::string> CsvLines(const Table& table) {
    std::vector<std::string> lines;
    for (const Table::Row& row : Grid(table)) {
        std::string& line = lines.emplace_back();
        for (std::size_t column = 0; column < row.size(); ++column)
            line += (column == 0 ? "" : ",") + CsvField(row[column]);
    }
    return lines;
}

void PrintTable(const Table& table, bool csv) {
    for (const std::string& line : csv ? CsvLines(table) : AlignedLines(table)) PrintConsoleLine(line);
}

}  // namespace velhost
