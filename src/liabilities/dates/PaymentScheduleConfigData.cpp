/*
 * Turns the schedule definitions into groups by including the same list twice, each time with its
 * own meaning for SCHEDULE. The cache must be loaded before a lookup can find anything.
 */
#include "liabilities/dates/PaymentScheduleConfigData.h"

#include <algorithm>

using LiabilityPayment::PaymentScheduleType;
using enum PaymentScheduleType;

namespace {

std::vector<PaymentGroup> BuiltInGroups(PaymentScheduleType type) {
    using enum PaymentGroup::Frequency;
    // These short names, like the using above, are there for the rows of the included list.
    constexpr int kLastDay = PaymentGroup::kLastDay;
    constexpr int kCallersDay = PaymentGroup::kCallersDay;

    switch (type) {
#define SCHEDULE(Name, number, name, ...) \
    case Name: return {__VA_ARGS__};
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE
        default: return {};
    }
}

}  // namespace

PaymentScheduleConfigData::PaymentScheduleConfigData(PaymentScheduleType type)
    : m_type(type), m_groups(BuiltInGroups(type)) {}

bool PaymentScheduleConfigDataCache::LoadConfigData() {
    // Without this check a second call would append every schedule again.
    if (m_loaded) return true;
#define SCHEDULE(Name, ...) m_configData.emplace_back(Name);
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE
    m_loaded = true;
    return true;
}

const PaymentScheduleConfigData* PaymentScheduleConfigDataCache::Find(PaymentScheduleType type) {
    const auto found = std::ranges::find(m_configData, type, &PaymentScheduleConfigData::GetType);
    // The pointer leads into the cache's vector, which no longer grows once loaded, so it stays
    // valid.
    return found == m_configData.end() ? nullptr : &*found;
}
