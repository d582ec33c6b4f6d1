/*
 * Keeps the timers in one shared map, from which FireDueTimers runs the procedures that are due.
 * Nothing fires between its calls. The clock moves in steps of 1000, so a 500 ms timer set at
 * 10000 fires at 11000 or later.
 */
#include "base/ProcessWide.h"

#include <standin/windows/TimerControl.h>
#include <velquin/base/Clock.h>
#include <velquin/windows/LastError.h>
#include <velquin/windows/Timers.h>

#include <map>

namespace {

struct Timer {
    std::int64_t dueAt;
    std::uint32_t period;
    TIMERPROC procedure;
};

struct Timers {
    std::map<TimerId, Timer> running;
    TimerId lastId = 0;
};

std::int64_t MillisecondsNow() { return std::int64_t{GetVelSystemTime()} * 1000; }

}  // namespace

TimerId SetTimer(TimerId id, std::uint32_t milliseconds, TIMERPROC procedure) {
    if (!procedure) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Timers& timers = standin::ProcessWide<Timers>();
    // An id that is not running is replaced by a fresh one, so callers must keep the returned id.
    if (!timers.running.contains(id)) id = ++timers.lastId;
    timers.running[id] = {MillisecondsNow() + milliseconds, milliseconds, procedure};
    return id;
}

bool KillTimer(TimerId id) { return standin::ProcessWide<Timers>().running.erase(id) > 0; }

// A procedure may set and kill timers, so the next one is looked up afresh.
void standin::FireDueTimers() {
    std::map<TimerId, Timer>& running = ProcessWide<Timers>().running;
    const std::int64_t now = MillisecondsNow();
    for (auto next = running.begin(); next != running.end();) {
        const auto [id, timer] = *next;
        if (timer.dueAt <= now) {
            // Set before the call, because the procedure may kill this timer and leave the
            // iterator dangling.
            next->second.dueAt = now + timer.period;
            timer.procedure();
        }
        next = running.upper_bound(id);
    }
}
