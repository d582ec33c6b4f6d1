/*
 * Builds one payment schedule object per listed type on first request and hands out that same
 * object until Delete drops them all; one .def list generates the storage, the switch cases and
 * the resets.
 */
#include "liabilities/dates/CustomSchedules.h"
#include "liabilities/dates/FederalSchedules.h"

#include <tamsel/liabilities/PaymentScheduleFactory.h>

namespace {

template <class Schedule>
PaymentSchedule* Cached(std::unique_ptr<PaymentSchedule>& cached) {
    if (!cached) {
        cached = std::make_unique<Schedule>();
        // A schedule whose Init fails is dropped again, so the caller gets null and the next
        // request tries afresh.
        if (!cached->Init()) cached.reset();
    }
    return cached.get();
}

}  // namespace

#define SCHEDULE(Name, ...) \
    std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_##Name##PaymentSchedule;
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE

PaymentSchedule* PaymentScheduleFactory::Create(LiabilityPayment::PaymentScheduleType type) {
    using enum LiabilityPayment::PaymentScheduleType;
    switch (type) {
#define SCHEDULE(Name, ...) \
    case Name: return Cached<Name##PaymentSchedule>(m_##Name##PaymentSchedule);
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE
        default: return nullptr;
    }
}

// Pointers handed out earlier by Create dangle after this.
void PaymentScheduleFactory::Delete() {
#define SCHEDULE(Name, ...) m_##Name##PaymentSchedule.reset();
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE
}
