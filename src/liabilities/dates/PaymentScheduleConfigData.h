#pragma once

#include <tamsel/liabilities/PaymentSchedule.h>

/// The built-in rows of one schedule type. A type without a schedule has none.
class PaymentScheduleConfigData {
public:
    explicit PaymentScheduleConfigData(LiabilityPayment::PaymentScheduleType type);
    virtual ~PaymentScheduleConfigData() = default;

    LiabilityPayment::PaymentScheduleType GetType() const { return m_type; }
    const std::vector<PaymentGroup>& GetGroups() const { return m_groups; }

private:
    LiabilityPayment::PaymentScheduleType m_type;
    std::vector<PaymentGroup> m_groups;
};

/// The rows of every schedule, loaded once for the process.
class PaymentScheduleConfigDataCache {
public:
    virtual ~PaymentScheduleConfigDataCache() = default;

    static bool LoadConfigData();
    static const PaymentScheduleConfigData* Find(LiabilityPayment::PaymentScheduleType type);

private:
    static inline std::vector<PaymentScheduleConfigData> m_configData;
    static inline bool m_loaded = false;
};
