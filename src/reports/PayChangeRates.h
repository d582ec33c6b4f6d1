#pragma once

#include <velquin/base/Money.h>
#include <velquin/company/CPaySchedule.h>

/// A rate that a line was paid by: neither empty nor zero.
inline bool IsPresent(const BalType& rate) { return !rate.IsEmpty() && !rate.IsZero(); }

/// Pay periods in a year: those of pay schedules, and two that only the pay change report tells.
namespace PayPeriods {

constexpr std::int32_t Of(PayFrequency frequency) { return static_cast<std::int32_t>(frequency); }

inline constexpr std::int32_t kAnnual = Of(PayFrequency::Annual);
inline constexpr std::int32_t kQuarterly = Of(PayFrequency::Quarterly);
inline constexpr std::int32_t kMonthly = Of(PayFrequency::Monthly);
inline constexpr std::int32_t kSemiMonthly = Of(PayFrequency::SemiMonthly);
inline constexpr std::int32_t kBiWeekly = Of(PayFrequency::BiWeekly);
inline constexpr std::int32_t kWeekly = Of(PayFrequency::Weekly);
inline constexpr std::int32_t kDaily = 365;
/// Of a paycheck whose period fits none of them.
inline constexpr std::int32_t kUndefined = 32767;

}  // namespace PayPeriods
