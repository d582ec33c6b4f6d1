/*
 * Tells the time and date, and lets a caller hold them at a chosen moment. That moment is one
 * process-wide value: while it is set, GetVelSystemTime returns it, and GetSystemDate follows.
 * GetVelRealSystemTime bypasses it.
 */
#include "base/ProcessWide.h"

#include <standin/base/ClockControl.h>
#include <velquin/base/Notify.h>
#include <velquin/base/Strings.h>

namespace {

struct Clock {
    std::optional<std::time_t> stoppedAt;
};

constexpr int kFirstTmYear = 1900;

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

DateType32 DateOf(const std::tm& local) {
    return CreateDate(local.tm_mday, local.tm_mon + 1, local.tm_year + kFirstTmYear);
}

}  // namespace

std::time_t GetVelSystemTime() {
    return standin::ProcessWide<Clock>().stoppedAt.value_or(GetVelRealSystemTime());
}

DateType32 GetSystemDate() { return DateOf(LocalTime(GetVelSystemTime())); }

std::time_t GetVelRealSystemTime() { return std::time(nullptr); }

Util::TString DateAndTimeToString(std::time_t time, YearFormat format) {
    const std::tm local = LocalTime(time);
    return Util::FormatString("%s %02d:%02d:%02d", DateToString(DateOf(local), format).c_str(), local.tm_hour,
                              local.tm_min, local.tm_sec);
}

void standin::SetClock(DateType32 today, int hour, int minute) {
    // A tm counts months from 0 and years from 1900, so 15 March 2024 goes in as 15, 2, 124. The
    // -1 leaves it to mktime whether daylight saving applies.
    std::tm local{.tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = today.GetDay(),
                  .tm_mon = today.GetMonth() - 1,
                  .tm_year = today.GetYear() - kFirstTmYear,
                  .tm_isdst = -1};
    ProcessWide<Clock>().stoppedAt = std::mktime(&local);
    CNotify<CSystemTimeChange>::NotifyAll({});
}

void standin::AdvanceClock(int minutes) {
    // A running clock is stopped by this too, and no CSystemTimeChange is sent.
    ProcessWide<Clock>().stoppedAt = GetVelSystemTime() + minutes * 60;
}
