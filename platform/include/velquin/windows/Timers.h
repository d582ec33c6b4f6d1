#pragma once

#include <cstdint>

using TimerId = std::uintptr_t;
using TIMERPROC = void (*)();

/// Has the message loop call `procedure` every `milliseconds` until the timer is killed. The identifier
/// of a running timer replaces that timer; any other starts a new one. Zero when it fails.
TimerId SetTimer(TimerId id, std::uint32_t milliseconds, TIMERPROC procedure);
/// False when no such timer runs.
bool KillTimer(TimerId id);
