/*
 * Turns a table cell into text. A cell without a number shows its own text, a rate shows up to
 * five decimal places, and other numbers are shown as money.
 */
#include <standin/reports/ReportTable.h>
#include <velquin/base/Strings.h>

#include <cstdlib>

namespace standin {
namespace {

/// Whole units and cents as money has them, then the places beyond that are not zero.
Util::TString RateText(const BalType& rate, std::uint32_t moneyFlags) {
    constexpr int kPlaces = 5;
    constexpr std::int64_t kUnitsPerCent = 1000;
    // At five places, 0.0145 is 1450 units: 1 whole cent and a rest of 450, which loses its last
    // zero and is appended as 45.
    const std::int64_t units = rate.Value().ToUnitsOrLargest(kPlaces);
    const Util::TString cents = Money2Str(BalType::Compose(std::abs(units) / kUnitsPerCent, 2), moneyFlags);
    const Util::TString rest = Util::FormatString("%03d", static_cast<int>(std::abs(units) % kUnitsPerCent));
    // The sign is added by hand because the cents of a small rate may be zero: -0.005 has 0 cents
    // and would lose it.
    Util::TString text = (units < 0 ? "-" : "") + cents;
    // For a rest of 000 the search finds nothing, and npos + 1 wraps to 0, so nothing is appended.
    return text.Append(rest.View().substr(0, rest.View().find_last_not_of('0') + 1));
}

}  // namespace

Util::TString CellText(const ReportCell& cell, CellStyle style, std::uint32_t moneyFlags) {
    if (cell.number.IsEmpty()) return cell.text;
    if (style != CellStyle::Rate) return Money2Str(cell.number, moneyFlags);
    const Util::TString text = RateText(cell.number, moneyFlags);
    return cell.number.IsPercentage() ? text + "%" : text;
}

}  // namespace standin
