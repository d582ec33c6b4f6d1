#pragma once

#include <standin/forms/User.h>

#include <chrono>

namespace velhost {

/// Shows progress on one line of a terminal, once the work has gone on for long enough to need it.
class ProgressLine {
public:
    /// Null erases the line.
    void Show(const standin::Progress* progress);

private:
    using Clock = std::chrono::steady_clock;

    /// When to draw next; nothing while no work is going on.
    std::optional<Clock::time_point> m_due;
    bool m_isDrawn = false;
};

}  // namespace velhost
