#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <velquin/company/RateHistory.h>

#include <algorithm>

using standin::Sql;

RateHistory::RateHistory(RateKind kind, RecordNumber owner) {
    if (!standin::IsCompanyFileOpen()) return;
    standin::Guarded([&] {
        Sql row(
            "SELECT start_date, rate FROM rate_history WHERE kind = ? AND owner_id = ? ORDER BY start_date",
            kind, owner);
        while (row.Step()) {
            const auto start = row.Get<DateType32>(0);
            if (!m_periods.empty()) m_periods.back().end = DateSub(start, 1);
            m_periods.push_back({start, HighDate(), row.Get<BalType>(1)});
        }
    });
}

Util::Status RateHistory::SaveRate(RateKind kind, RecordNumber owner, DateType32 start, const BalType& rate) {
    return standin::Guarded(
        [&] { Sql("REPLACE INTO rate_history VALUES (?, ?, ?, ?)", kind, owner, start, rate).Run(); });
}

RatePeriod RateHistory::PeriodAt(DateType32 date) const {
    const auto next = std::ranges::upper_bound(m_periods, date, {}, &RatePeriod::start);
    return next == m_periods.begin() ? RatePeriod() : *std::prev(next);
}

RatePeriod RateHistory::PeriodAfter(DateType32 date) const {
    const auto next = std::ranges::upper_bound(m_periods, date, {}, &RatePeriod::start);
    return next == m_periods.end() ? RatePeriod() : *next;
}
