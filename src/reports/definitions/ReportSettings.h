#pragma once

#include <velquin/reports/ReportDef.h>

#include <initializer_list>

// A report is described by tables of what it writes into its definition. What a table leaves out stays as
// it is and flags are added, so tables can be applied one over the other.

struct CriteriaSettings {
    std::optional<std::int32_t> accounts;
    std::uint32_t flags = 0;
    std::optional<std::int32_t> names;
    std::optional<std::int32_t> payItems;
    std::uint32_t payItemFlags = 0;
    bool postedOnly = false;
    bool searchesLines = false;
    std::optional<LineDetail> detail;
    bool searchesWages = false;
    bool searchesLiabilities = false;
    std::optional<TViewBitset> views;
};

/// The members are those of ReportDefTag.
struct ReportSettings {
    std::optional<AxisId> rowAxis;
    std::optional<std::int32_t> rowInterval;
    std::optional<AxisId> columnAxis;
    std::optional<std::int32_t> columnInterval;
    std::optional<AxisId> subColumnAxis;
    std::optional<std::int16_t> summaryStyle;
    std::optional<DateKind> dates;
    std::optional<bool> showsEachLine;
    std::optional<std::int32_t> basis;
    std::optional<std::int32_t> detailStyle;
    std::optional<ReportKind> kind;
    std::optional<std::int16_t> subColumnStyle;
    std::optional<ReportType> drillDown;
    std::optional<std::int16_t> footerStyle;
    std::optional<std::int32_t> sortBy;
    std::uint32_t layoutFlags = 0;
    std::uint32_t optionFlags = 0;
    std::optional<std::int32_t> thenSortBy;
    std::optional<std::int32_t> sortDirection;
    std::uint32_t flags = 0;
    /// Unless the report is a memorised one, which keeps the user's choice.
    bool fitsToPage = false;
    const char* helpKey = nullptr;
    CriteriaSettings criteria;
};

// The host's styles.
inline constexpr std::int16_t kNoSummaryStyle = 0;
inline constexpr std::int16_t kPayrollSummaryStyle = 1533;
inline constexpr std::int16_t kWorkersCompSummaryStyle = 1507;
inline constexpr std::int16_t kHoursAndAmountStyle = 257;
inline constexpr std::int16_t kPayrollFooter = 1514;

/// Limits a report to the lines of payroll transactions that have a payroll item.
inline constexpr ReportSettings kPayItemLines{
    .criteria = {.flags = TCritEditTag::kPayrollOnly, .payItemFlags = CritSelection::kAny}};

void Apply(ReportDefTag* definition, const ReportSettings& settings);

template <class... More>
void Apply(ReportDefTag* definition, const ReportSettings& first, const More&... more) {
    Apply(definition, first);
    (Apply(definition, more), ...);
}

using ColumnList = std::initializer_list<ColumnId>;

/// Chooses the columns and gives the definition its dictionary, even when a column cannot be chosen, so that
/// what adjusts the dictionary afterwards always finds it.
inline bool DefineColumns(ReportDefTag* definition, ColumnList columns) {
    const bool chosen = SetMemTxDict(definition, columns);
    return DefineStdTxDict(definition) != nullptr && chosen;
}

inline constexpr std::uint32_t kTotals = TransDictEntry::kSubtotalled | TransDictEntry::kTotalled;

// These do nothing to a definition without a dictionary.
void AddAttributes(ReportDefTag* definition, ColumnList columns, std::uint32_t attributes);
void RemoveAttributes(ReportDefTag* definition, ColumnList columns, std::uint32_t attributes);
void SetCaption(ReportDefTag* definition, ColumnId column, std::int16_t caption);
