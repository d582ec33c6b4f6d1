#pragma once

#include <cstdint>

/// Days since 30 December 1899. The fraction is the time of day, and counts forward from midnight on
/// earlier days too: -1.25 is six in the morning of 29 December.
using DATE = double;

struct SYSTEMTIME {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;

    bool operator==(const SYSTEMTIME&) const = default;
};

// Both know the years 100 to 9999, to the second. What they refuse leaves their result as it was.
bool SystemTimeToVariantTime(const SYSTEMTIME& time, DATE* date);
bool VariantTimeToSystemTime(DATE date, SYSTEMTIME* time);
