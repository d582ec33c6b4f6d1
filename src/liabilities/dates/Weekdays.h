#pragma once

#include <velquin/base/Date.h>

/// How many days, 0 to 6, lead forward from one weekday to another. Numbers beyond a week wrap round.
constexpr int DaysForward(int fromWeekday, int toWeekday) {
    return (toWeekday % kDaysInWeek - fromWeekday % kDaysInWeek + 2 * kDaysInWeek) % kDaysInWeek;
}
