/*
 * Turns literals into dates and amounts, and prints such values for GoogleTest, which finds each
 * PrintTo through the namespace of its type.
 */
#include "support/Values.h"

#include <standin/reports/ReportCatalog.h>

#include <iomanip>
#include <ostream>

DateType32 operator""_date(const char* text, std::size_t length) {
    return StringToDate({text, length}, DateFormat::Iso).value();
}

BalType operator""_usd(const char* text, std::size_t length) {
    return BalType(VelDecimal64::Parse({text, length}).value());
}

void PrintTo(const DateType32& date, std::ostream* out) {
    *out << (date.IsZero() ? "no date" : DateToIsoString(date));
}

void PrintTo(const BalType& amount, std::ostream* out) {
    *out << std::setprecision(15) << Bal2Double(amount) << (amount.IsEmpty() ? " (empty)" : "")
         << (amount.IsPercentage() ? "%" : "");
}

void VelEnumerations::PrintTo(StandardReportType type, std::ostream* out) {
    *out << "report " << static_cast<int>(type) << " (" << standin::ReportTitle(type) << ")";
}

void Util::PrintTo(const TString& text, std::ostream* out) { *out << '"' << text << '"'; }

std::ostream& Util::operator<<(std::ostream& out, const TString& text) {
    // Converts to UTF-8 here, and so for PrintTo above as well.
    return out << AnsiToUtf8(text.View());
}
