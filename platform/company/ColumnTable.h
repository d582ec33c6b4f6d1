/*
 * Describes how a struct maps to columns of the company file, so that one list drives the SQL
 * text, reading, binding and display. Each column hides its member's type behind functions, which
 * lets members of different types share a list. The order of the list is the contract: names,
 * placeholders, values read and values bound all follow it.
 */
#pragma once

#include "company/Sql.h"

#include <velquin/base/Strings.h>

#include <vector>

namespace standin {

inline Util::TString ValueText(const Util::TString& text) { return text; }
inline Util::TString ValueText(DateType32 date) { return DateToIsoString(date); }
inline Util::TString ValueText(const BalType& amount) { return amount.IsEmpty() ? "" : Money2Str(amount); }
template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number>
Util::TString ValueText(Number number) {
    // Widening first makes small integers and enums print as numbers, not characters; true gives
    // "1".
    return std::to_string(static_cast<std::int64_t>(number)).c_str();
}

/// Ties a column of the company file to a member of a struct.
template <class Record>
struct Column {
    // The value type is deduced from the member pointer, so a new member type needs a matching
    // Get, Bind and ValueText.
    template <class Value>
    Column(const char* name, Value Record::* member)
        : name(name),
          read([member](Sql& row, int column, Record& record) { record.*member = row.Get<Value>(column); }),
          bind([member](Sql& statement, const Record& record) { statement.Bind(record.*member); }),
          text([member](const Record& record) { return ValueText(record.*member); }) {}

    // Only the pointer is kept, so the name must outlive the column, as a string literal does.
    const char* name;
    std::function<void(Sql&, int, Record&)> read;
    std::function<void(Sql&, const Record&)> bind;
    std::function<Util::TString(const Record&)> text;
};

/// Column names as SQL lists them: "a, b" and "?, ?".
struct ColumnNames {
    void Add(const char* name) {
        const char* separator = names.empty() ? "" : ", ";
        names.append(separator).append(name);
        places.append(separator).append("?");
    }

    std::string names;
    std::string places;
};

/// The columns of a struct, listed once for both loading and saving.
template <class Record>
class ColumnTable {
public:
    ColumnTable() = default;
    ColumnTable(std::initializer_list<Column<Record>> columns) : m_columns(columns) {}

    const std::vector<Column<Record>>& Columns() const { return m_columns; }

    // Columns already in `before` stay in front: with "id" there and a list of a and b, the result
    // is "id, a, b" and "?, ?, ?".
    ColumnNames Names(ColumnNames before = {}) const {
        for (const auto& column : m_columns) before.Add(column.name);
        return before;
    }
    void Read(Sql& row, int firstColumn, Record& record) const {
        // `firstColumn` is where this list starts in the row, so it has to skip whatever the query
        // selects ahead of it.
        for (const auto& column : m_columns) column.read(row, firstColumn++, record);
    }
    void Bind(Sql& statement, const Record& record) const {
        for (const auto& column : m_columns) column.bind(statement, record);
    }

private:
    std::vector<Column<Record>> m_columns;
};

}  // namespace standin
