#pragma once

#include <velquin/base/Log.h>

// The pay change report's calculator logs under one name, whichever of its files the line comes from.

namespace PayChange {

inline constexpr Util::LogChannel kLog{"PayRaiseCalcHelper", Util::LogLevel::Warning,
                                       Util::LogEvent::General};

/// Asked for figures while no pay change report is open.
inline constexpr const char* kNoCalculator = "PayChange Report Helper class not instantiated";

}  // namespace PayChange
