/*
 * Looks up a workers' compensation code's rate for the system date, and saves rates under the
 * code's write lock.
 */
#include "company/lists/ListChange.h"

#include <velquin/base/Clock.h>
#include <velquin/company/CWorkersCompCode.h>

RatePeriod CWorkersCompCode::GetCurrentRate() const { return GetRateHistory().PeriodAt(GetSystemDate()); }
RatePeriod CWorkersCompCode::GetNextRate() const { return GetRateHistory().PeriodAfter(GetSystemDate()); }

Util::Status CWorkersCompCode::SaveRate(DateType32 start, const BalType& rate) const {
    // The lock is taken through a copy, since this method is const and taking it changes the
    // element.
    CWorkersCompCode locked = *this;
    if (!IsValid() || !locked.AcquireWriteLock())
        return Util::Status::Failure("the code cannot be locked", E_ACCESSDENIED);
    Util::Status saved = RateHistory::SaveRate(RateKind::WorkersComp, GetRecNum(), start, rate);
    if (saved.Succeeded()) standin::NotifyListChange(EdListChange::Modified, *this);
    return saved;
}
