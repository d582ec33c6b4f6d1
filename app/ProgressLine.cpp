/*
 * Redraws progress in place on the error stream, at most once in each interval. Null ends the
 * work: it erases what was drawn and starts the delay afresh.
 */
#include "app/ProgressLine.h"

#include "app/Console.h"

#include <iostream>
#include <utility>

namespace velhost {
namespace {

constexpr std::chrono::milliseconds kInterval{150};
constexpr const char* kEraseLine = "\r\033[K";

std::string HowFar(const standin::Progress& progress) {
    if (progress.steps <= 0) return std::to_string(progress.done);
    // Capped, so that 7 of 5 steps reads 100% and not 140%.
    return std::to_string(std::min<std::int64_t>(progress.done * 100 / progress.steps, 100)) + '%';
}

}  // namespace

void ProgressLine::Show(const standin::Progress* progress) {
    if (!progress) {
        m_due.reset();
        if (std::exchange(m_isDrawn, false)) std::cerr << kEraseLine;
        return;
    }
    const Clock::time_point now = Clock::now();
    if (m_due && now < *m_due) return;
    // The first call only sets m_due, so work that ends within the interval draws nothing.
    if (m_due && MessagesGoToTerminal()) {
        std::cerr << kEraseLine << ForConsole(progress->caption) << ' ' << HowFar(*progress);
        m_isDrawn = true;
    }
    m_due = now + kInterval;
}

}  // namespace velhost
