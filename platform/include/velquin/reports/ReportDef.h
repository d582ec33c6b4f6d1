#pragma once

#include <velquin/company/CCPayItem.h>
#include <velquin/reports/ListReport.h>
#include <velquin/reports/ReportIds.h>
#include <velquin/reports/TCritEdit.h>
#include <velquin/reports/TransDict.h>

#include <array>
#include <optional>

struct ToolbarTag;

enum class ReportKind : std::uint8_t { Transactions = 0, Summary = 1, List = 11 };

/// The boxes of form W-2 that a report is limited to; none stands for all.
struct W2Selection {
    std::int16_t count = 0;
    std::array<W2TrackingTypeType, 19> types{};
    std::int32_t year = 0;
};

/// What is printed above a report, besides its dates.
struct ReportHeader {
    Util::TString title;
    bool showsCompanyName = true;
    bool showsDatePrepared = true;
    bool showsReportNumber = true;
};

/// The state of a report that is open.
struct ReportDisplayTag {
    static constexpr std::uint32_t kBeingBuilt = 0x200;

    const ToolbarTag* toolbar = nullptr;
    std::uint32_t statusFlags = 0;
};

/// Of `flags`.
namespace ReportFlag {
inline constexpr std::uint32_t kMemorized = 0x20;
inline constexpr std::uint32_t kCanSortRows = 0x200;
inline constexpr std::uint32_t kCanSortColumns = 0x400;
inline constexpr std::uint32_t kOneTimeMessageShown = 0x4000000;
}  // namespace ReportFlag

/// Of `layoutFlags`.
namespace LayoutFlag {
inline constexpr std::uint32_t kLandscape = 0x100;
inline constexpr std::uint32_t kJournalRules = 0xe00;
/// Takes in the payments of liabilities, and shows what is owed as positive.
inline constexpr std::uint32_t kLiabilityView = 0x800000;
inline constexpr std::uint32_t kCalculatedColumns = 0x2000000;
}  // namespace LayoutFlag

/// Of `optionFlags`.
namespace OptionFlag {
inline constexpr std::uint32_t kExpanded = 0x8000;
inline constexpr std::uint32_t kFlatNames = 0x20000;
/// Lines are selected by the day that they count for, not by their transaction's date.
inline constexpr std::uint32_t kByEffectiveDate = 0x200000;
inline constexpr std::uint32_t kFitToPage = 0x2000000;
}  // namespace OptionFlag

/// A report's definition. The styles, the sorting and the undocumented flags say how the host draws a report
/// on paper; a console keeps them and has no use for them.
struct ReportDefTag {
    ReportType type = ReportType::None;

    AxisId rowAxis = AxisId::None;
    std::int32_t rowInterval = 0;
    AxisId columnAxis = AxisId::None;
    std::int32_t columnInterval = 0;
    AxisId subColumnAxis = AxisId::None;
    std::int16_t summaryStyle = 0;
    ReportDates dates;
    bool showsEachLine = false;
    /// Takes the place of `dates` once it has a kind.
    ReportDates paidThrough;
    std::int32_t basis = 0;
    std::int32_t detailStyle = 0;
    ReportKind kind = ReportKind::Transactions;
    /// The host's own grouping of the report, beside `kind`; a report that its opener has reworked says so
    /// here.
    std::int32_t reportKind = 0;
    std::int16_t subColumnStyle = 0;
    /// The report that a row opens.
    ReportType drillDown = ReportType::None;
    std::int16_t footerStyle = 0;
    std::int32_t sortBy = 0;
    std::uint32_t layoutFlags = 0;
    std::uint32_t optionFlags = 0;
    std::int32_t thenSortBy = 0;
    std::int32_t sortDirection = 0;
    std::uint32_t flags = 0;

    Util::TString helpKey;
    ReportHeader header;
    TCritEditTag criteria;
    W2Selection w2Selection;

    // Of transaction reports.
    std::vector<ColumnId> shownColumns;
    std::optional<TransDictTAG> dictionary;

    // Of list reports.
    std::optional<CMemorizableFilterBag> filterBag;
    std::optional<CElDictionary> elementDictionary;

    /// Null until the report is open.
    ReportDisplayTag* display = nullptr;
};

/// Chooses the columns to show, in order. False when the engine cannot fill one of them.
bool SetMemTxDict(ReportDefTag* definition, std::span<const ColumnId> columns);
/// Gives the definition its dictionary, unless it has one.
TransDictTAG* DefineStdTxDict(ReportDefTag* definition);
/// False when the definition has no dictionary.
bool ModColWidthStdTxDict(ReportDefTag* definition, ColumnId column, double factor);

/// A column that is newly shown comes last.
void ShowReportColumn(ReportDefTag* definition, ColumnId column, bool show);
/// Shows the column, at a position counted from 1.
void SetReportColumnPosition(ReportDefTag* definition, ColumnId column, std::size_t position);
