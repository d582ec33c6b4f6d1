#pragma once

#include <velquin/base/Money.h>
#include <velquin/reports/NodeTree.h>

#include <vector>

namespace standin {

/// A text or a number.
struct ReportCell {
    ReportCell() = default;
    ReportCell(Util::TString text) : text(std::move(text)) {}
    ReportCell(const BalType& number) : number(number) {}

    Util::TString text;
    BalType number;
};

/// Money is shown in cents; a rate keeps up to five places.
enum class CellStyle { Text, Money, Rate };

struct ReportColumn {
    Util::TString caption;
    CellStyle style = CellStyle::Text;
    NodeIndex node = kNoNode;
};

struct ReportRow {
    enum class Kind { Heading, Detail, Total };

    Kind kind = Kind::Detail;
    /// How far the first cell is indented.
    int depth = 0;
    /// One for each column.
    std::vector<ReportCell> cells;
    NodeIndex node = kNoNode;
    bool endsSection = false;
};

/// A report that has been run.
struct ReportTable {
    /// The title, the dates and the like, a line each.
    std::vector<Util::TString> header;
    std::vector<ReportColumn> columns;
    std::vector<ReportRow> rows;
};

/// `moneyFlags` as for Money2Str.
Util::TString CellText(const ReportCell& cell, CellStyle style, std::uint32_t moneyFlags = 0);

}  // namespace standin
