#pragma once

#include <tamsel/export.h>

#include <velquin/windows/Timers.h>

/// Has the subscription status and the file-and-pay components refreshed just after midnight.
class TAMSEL_API DateChangedTimer {
public:
    DateChangedTimer() = default;
    DateChangedTimer(const DateChangedTimer&) = delete;
    DateChangedTimer& operator=(const DateChangedTimer&) = delete;
    ~DateChangedTimer() { KillTimer(m_timerId); }

    /// Arms the timer for the minute 00:01 of tomorrow.
    void ResetTimer();

private:
    TimerId m_timerId = 0;
};
