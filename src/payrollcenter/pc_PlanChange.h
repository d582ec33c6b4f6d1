#pragma once

#include <velquin/base/TString.h>

#include <optional>

inline constexpr const char* kSubscriptionPaneSource = "pc_DashSubscriptionStatus";

/// What to tell a user who has yet to consent to the move of payroll to the new platform. Nothing when no
/// consent is needed, or when that cannot be found out.
std::optional<Util::TString> PendingPlanChangeMessage();
