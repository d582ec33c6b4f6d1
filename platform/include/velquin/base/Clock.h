#pragma once

#include <velquin/base/Date.h>

#include <ctime>

/// The application's "now" and "today". Its clock can be set.
std::time_t GetVelSystemTime();
DateType32 GetSystemDate();

/// The machine's time, whatever the application's clock was set to.
std::time_t GetVelRealSystemTime();

/// The local date, then HH:MM:SS.
Util::TString DateAndTimeToString(std::time_t time, YearFormat format);

/// Notification: the application's clock was set.
struct CSystemTimeChange {};
