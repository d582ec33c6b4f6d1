#pragma once

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>
#include <velquin/company/RecordNumber.h>

#include <vector>

enum class RateKind { ModificationFactor = 56, WorkersComp = 57 };

struct RatePeriod {
    DateType32 start;
    /// The day before the next period; the high date for the last one.
    DateType32 end;
    BalType rate;
};

/// A rate that changes over time, as the company file had it when this was made.
class RateHistory {
public:
    RateHistory() = default;
    /// The owner is a list element, or 0 for a rate of the whole company.
    explicit RateHistory(RateKind kind, RecordNumber owner = 0);

    /// Saves the rate that holds from `start` on, in place of one with the same start.
    static Util::Status SaveRate(RateKind kind, RecordNumber owner, DateType32 start, const BalType& rate);

    /// Oldest first.
    const std::vector<RatePeriod>& Periods() const { return m_periods; }
    /// All blank before the first period.
    RatePeriod PeriodAt(DateType32 date) const;
    /// The first one that starts after the date; all blank when there is none.
    RatePeriod PeriodAfter(DateType32 date) const;
    BalType GetRate(DateType32 date) const { return PeriodAt(date).rate; }

private:
    std::vector<RatePeriod> m_periods;
};
