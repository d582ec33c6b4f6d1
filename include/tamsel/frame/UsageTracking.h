#pragma once

#include <tamsel/export.h>

#include <velquin/base/Tracking.h>

#include <string>

/// The event id of every payroll usage event.
inline constexpr std::uint32_t kPayrollUsageEvent = 238;

/// Stands for the usage-tracking library, and loads it with the first operation. When that fails the
/// operation throws a `std::exception*`, which whoever catches it deletes; the next one tries again.
TAMSEL_API Tracking_FunctionsInterface& TrackingProxyInstance();

/// Null when no tracker can be had.
TAMSEL_API ITracker* GetTracker();

/// Sends the fields that are not empty, and an identifier that is the same for the whole process.
TAMSEL_API void SendTrackingEvent(std::uint32_t eventId, std::string event, std::string userAction,
                                  std::string accessPoint, std::string parameters);
