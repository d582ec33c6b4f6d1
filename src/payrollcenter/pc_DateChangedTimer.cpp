/*
 * Sets a timer for shortly after local midnight, when subscription and filing states may change
 * with the date. When it fires, it creates one message that refreshes the subscription and another
 * for the file-and-pay components.
 */
#include "payrollcenter/pc_SubscriptionStatus.h"

#include <tamsel/payrollcenter/DateChangedTimer.h>

#include <velquin/base/Clock.h>
#include <velquin/forms/AppMsg.h>
#include <velquin/payroll/RefreshFilePayComponents.h>
#include <velquin/windows/LastError.h>

namespace {

constexpr Util::LogChannel kFailureLog{kSubscriptionLog.source, Util::LogLevel::Warning,
                                       Util::LogEvent::General};

class RefreshSubscriptionStatusPaneMsg final : public AppMsg {
public:
    void ProcessMsg() override {
        Util::Log(kSubscriptionLog)("RefreshSubscriptionStatusPaneMsg: check payroll subscription");
        RefreshSubscriptionForNewDay();
    }
};

void SubscriptionTimerProc() {
    new RefreshSubscriptionStatusPaneMsg;
    new RefreshFilePayComponents;
}

std::uint32_t MillisecondsUntilJustAfterMidnight() {
    constexpr int kMinutesInHour = 60;
    constexpr int kMinutesInDay = 24 * kMinutesInHour;
    constexpr int kMillisecondsInMinute = 60'000;

    const std::time_t now = GetVelSystemTime();
    std::tm local{};
    if (!localtime_r(&now, &local)) local = {.tm_min = -1, .tm_hour = -1};
    // The extra minute puts the timer past midnight. At 23:58 the sum is 1441 - 1380 - 58 = 3
    // minutes, or 180,000 ms. Seconds are ignored, so it is due between 00:01 and 00:02.
    return (kMinutesInDay + 1 - local.tm_hour * kMinutesInHour - local.tm_min) * kMillisecondsInMinute;
}

}  // namespace

void DateChangedTimer::ResetTimer() {
    // The old id goes in and the new one replaces it; 0 means failure, which is logged.
    m_timerId = SetTimer(m_timerId, MillisecondsUntilJustAfterMidnight(), SubscriptionTimerProc);
    if (m_timerId == 0)
        Util::Log(kFailureLog)("Failed to reset the subscription timer, error=%d",
                               static_cast<int>(GetLastError()));
}
