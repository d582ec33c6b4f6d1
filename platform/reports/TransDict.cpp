#include "reports/Columns.h"

#include <algorithm>

namespace {

using enum ColumnId;

constexpr ColumnId kLastColumn = Contribution;
constexpr std::array kTotalledAtFirst{Amount,          Debit,           Credit,           CalculatedTax,
                                      TaxDifference,   OvertimePremium, WorkersCompWages, WorkersCompPremium,
                                      AdjustedPremium, Contribution};

TransDictTAG StandardDictionary() {
    TransDictTAG dictionary;
    for (std::int16_t id = 0; ColumnId{id} <= kLastColumn; ++id)
        dictionary[ColumnId{id}] = {.attributes = TransDictEntry::kSortable, .caption = id};
    for (const ColumnId column : kTotalledAtFirst)
        dictionary[column].attributes |= TransDictEntry::kSubtotalled | TransDictEntry::kTotalled;
    return dictionary;
}

}  // namespace

bool SetMemTxDict(ReportDefTag* definition, std::span<const ColumnId> columns) {
    if (columns.empty() || !std::ranges::all_of(columns, standin::FindColumn)) return false;
    definition->shownColumns.assign(columns.begin(), columns.end());
    return true;
}

TransDictTAG* DefineStdTxDict(ReportDefTag* definition) {
    if (!definition->dictionary) definition->dictionary = StandardDictionary();
    return &*definition->dictionary;
}

bool ModColWidthStdTxDict(ReportDefTag* definition, ColumnId column, double factor) {
    if (!definition->dictionary || !definition->dictionary->contains(column)) return false;
    definition->dictionary->at(column).widthFactor *= factor;
    return true;
}

void ShowReportColumn(ReportDefTag* definition, ColumnId column, bool show) {
    std::vector<ColumnId>& shown = definition->shownColumns;
    if (!show)
        std::erase(shown, column);
    else if (standin::FindColumn(column) && std::ranges::find(shown, column) == shown.end())
        shown.push_back(column);
}

void SetReportColumnPosition(ReportDefTag* definition, ColumnId column, std::size_t position) {
    if (position == 0 || !standin::FindColumn(column)) return;
    std::vector<ColumnId>& shown = definition->shownColumns;
    std::erase(shown, column);
    shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(std::min(position - 1, shown.size())), column);
}
