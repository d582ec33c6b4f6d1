#pragma once

#include <velquin/base/Money.h>

/// A rate that a line was paid by: neither empty nor zero.
inline bool IsPresent(const BalType& rate) { return !rate.IsEmpty() && !rate.IsZero(); }
