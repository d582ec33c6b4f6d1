#pragma once

// Dates and amounts as tests write them and as failures print them: "2024-02-29"_date, "19.99"_usd. A report
// prints as its id and title.

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>
#include <velquin/reports/ReportIds.h>

#include <iosfwd>

DateType32 operator""_date(const char* text, std::size_t length);
BalType operator""_usd(const char* text, std::size_t length);

void PrintTo(const DateType32& date, std::ostream* out);
void PrintTo(const BalType& amount, std::ostream* out);

namespace VelEnumerations {
void PrintTo(StandardReportType type, std::ostream* out);
}  // namespace VelEnumerations

namespace Util {
void PrintTo(const TString& text, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const TString& text);
}  // namespace Util
