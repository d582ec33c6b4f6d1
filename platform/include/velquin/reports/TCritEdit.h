#pragma once

#include <velquin/base/Money.h>
#include <velquin/company/EdList.h>
#include <velquin/company/ViewType.h>
#include <velquin/reports/ReportDates.h>

#include <memory>

/// A choice among the elements of a list. The first choices are categories, 0 being "all"; after them comes
/// one for each element (see ElementChoice).
struct CritSelection {
    /// The element itself and nothing that belongs to it. Of a name: the line's own, not the transaction's.
    static constexpr std::uint32_t kExact = 0x1;
    /// The lines that have no element of the list.
    static constexpr std::uint32_t kNone = 0x2;
    /// The lines that have one.
    static constexpr std::uint32_t kAny = 0x4;

    void SelectNone() { *this = {0, flags | kNone}; }

    std::int32_t choice = 0;
    std::uint32_t flags = 0;

    bool operator==(const CritSelection&) const = default;
};

namespace NameChoice {
inline constexpr std::int32_t kEmployees = 5;
}

namespace AccountChoice {
inline constexpr std::int32_t kPayrollLiabilities = 12;
}

namespace PayItemChoice {
enum : std::int32_t {
    kEmployerCosts = 4,
    kStateTaxes = 7,
    kAllTaxes = 8,
    kTaxesWithheld = 9,
    kNetPay = 10,
    kAdjustedGrossPay = 11,
    kGrossPay = 12,
    // From here to kBonuses, a choice is one category of payroll items.
    kAdditionsToGross = 13,
    kDeductionsFromGross = 14,
    kAdditionsToNet = 15,
    kDeductionsFromNet = 16,
    kSalaries = 17,
    kHourlyWages = 18,
    kCommissions = 19,
    kCompanyContributions = 22,
    kEmployeeFederalTaxes = 23,
    kEmployeeStateTaxes = 24,
    kEmployeeDisability = 25,
    kEmployeeUnemployment = 26,
    kCompanyFederalTaxes = 27,
    kCompanyStateTaxes = 28,
    kCompanyDisability = 29,
    kCompanyUnemployment = 30,
    kEmployeeOtherTaxes = 31,
    kCompanyOtherTaxes = 32,
    kBonuses = 35,
    kEarnings = 37,
};
}  // namespace PayItemChoice

/// How many categories come before the list's elements.
std::int32_t EdListCritHowMany(const EdListTag* list);

inline std::int32_t ElementChoice(const EdListTag* list, RecordNumber element) {
    return element + EdListCritHowMany(list) - 1;
}

/// Which of a transaction's lines are listed.
enum class LineDetail : std::uint8_t { AllLines = 0, SourceLine = 1, AllButSourceLine = 2 };

/// The criteria editor: which lines a report is about, as the user would set it.
struct TCritEditTag {
    static constexpr std::uint32_t kPayrollOnly = 0x8;

    void SetView(TViewBitset selected) { views = selected; }

    std::int32_t accounts = 0;
    std::uint32_t flags = 0;
    /// Matches the line's own name or its transaction's.
    CritSelection name;
    CritSelection payItem;
    CritSelection workersCompCode;
    /// Matches the line's own name.
    CritSelection lineName;
    ReportDates dates;

    // All but `detail` tell the host where to search. One company file of payroll needs no such hints.
    bool postedOnly = false;
    bool searchesLines = false;
    LineDetail detail = LineDetail::AllLines;
    bool searchesWages = false;
    bool searchesLiabilities = false;
    bool searchesPaychecks = false;

    ReportDates paidThrough;
    /// Empty for any amount.
    BalType amount;
    TViewBitset views = TViewBitset::All();

    bool operator==(const TCritEditTag&) const = default;
};

/// Null while no company is open.
std::unique_ptr<TCritEditTag> TCritEditNew();
