#pragma once

#include <velquin/base/Clock.h>

namespace standin {

/// Stops the application's clock at a local time, and sends CSystemTimeChange.
void SetClock(DateType32 today, int hour = 9, int minute = 0);

/// Lets time pass on the application's clock, which then stands still. Nobody is notified.
void AdvanceClock(int minutes);

}  // namespace standin
