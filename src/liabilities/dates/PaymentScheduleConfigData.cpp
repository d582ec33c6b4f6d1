#include "liabilities/dates/PaymentScheduleConfigData.h"

#include <algorithm>

using LiabilityPayment::PaymentScheduleType;
using enum PaymentScheduleType;

namespace {

std::vector<PaymentGroup> BuiltInGroups(PaymentScheduleType type) {
    using enum PaymentGroup::Frequency;
    constexpr int kLastDay = PaymentGroup::kLastDay;
    constexpr int kCallersDay = PaymentGroup::kCallersDay;

    switch (type) {
        case FedQuarterly: return {{Quarterly, 1, kLastDay, kLastDay}};
        case FedMonthly: return {{Monthly, 1, kLastDay, 15}};
        case FedSemiWeekly:
            return {{Weekly, kSaturday, kTuesday, kFriday}, {Weekly, kWednesday, kFriday, kWednesday}};
        case FedNextDay: return {{Daily, 0, 0, 1}};
        case CustomAnnual: return {{Annual, 1, kLastDay, kCallersDay}};
        case CustomQuarterly: return {{Quarterly, 1, kLastDay, kCallersDay}};
        case CustomMonthly: return {{Monthly, 1, kLastDay, kCallersDay}};
        case CustomWeekly: return {{Weekly, kSaturday, kFriday, kCallersDay}};
        case FedAnnual: return {{Annual, 1, kLastDay, kLastDay}};
        default: return {};
    }
}

}  // namespace

PaymentScheduleConfigData::PaymentScheduleConfigData(PaymentScheduleType type)
    : m_type(type), m_groups(BuiltInGroups(type)) {}

bool PaymentScheduleConfigDataCache::LoadConfigData() {
    if (m_loaded) return true;
    for (const PaymentScheduleType type : {FedAnnual, FedQuarterly, FedMonthly, FedSemiWeekly, FedNextDay,
                                           CustomAnnual, CustomQuarterly, CustomMonthly, CustomWeekly})
        m_configData.emplace_back(type);
    m_loaded = true;
    return true;
}

const PaymentScheduleConfigData* PaymentScheduleConfigDataCache::Find(PaymentScheduleType type) {
    const auto found = std::ranges::find(m_configData, type, &PaymentScheduleConfigData::GetType);
    return found == m_configData.end() ? nullptr : &*found;
}
