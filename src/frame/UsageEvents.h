#pragma once

#include <tamsel/frame/UsageTracking.h>

/// Sends a payroll usage event with exactly this text, such as "Event=PayLiabilityReminderAdd_clicked".
/// Without a tracker it sends nothing.
void SendUsageEvent(const char* text);
