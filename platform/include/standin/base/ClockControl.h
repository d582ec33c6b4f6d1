#pragma once

#include <velquin/base/Clock.h>

namespace standin {

/// Stops the application's clock at a local time, and sends CSystemTimeChange.
void SetClock(DateType32 today, int hour = 9, int minute = 0);

}  // namespace standin
