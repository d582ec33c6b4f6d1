#include "liabilities/dates/CustomSchedules.h"
#include "liabilities/dates/FederalSchedules.h"

#include <tamsel/liabilities/PaymentScheduleFactory.h>

namespace {

template <class Schedule>
PaymentSchedule* Cached(std::unique_ptr<PaymentSchedule>& cached) {
    if (!cached) {
        cached = std::make_unique<Schedule>();
        if (!cached->Init()) cached.reset();
    }
    return cached.get();
}

}  // namespace

std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_FedQuarterlyPaymentSchedule;
std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_FedMonthlyPaymentSchedule;
std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_FedSemiWeeklyPaymentSchedule;
std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_FedNextDayPaymentSchedule;
std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_CustomAnnualPaymentSchedule;
std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_CustomQuarterlyPaymentSchedule;
std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_CustomMonthlyPaymentSchedule;
std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_CustomWeeklyPaymentSchedule;
std::unique_ptr<PaymentSchedule> PaymentScheduleFactory::m_FedAnnualPaymentSchedule;

PaymentSchedule* PaymentScheduleFactory::Create(LiabilityPayment::PaymentScheduleType type) {
    using enum LiabilityPayment::PaymentScheduleType;
    switch (type) {
        case FedQuarterly: return Cached<FedQuarterlyPaymentSchedule>(m_FedQuarterlyPaymentSchedule);
        case FedMonthly: return Cached<FedMonthlyPaymentSchedule>(m_FedMonthlyPaymentSchedule);
        case FedSemiWeekly: return Cached<FedSemiWeeklyPaymentSchedule>(m_FedSemiWeeklyPaymentSchedule);
        case FedNextDay: return Cached<FedNextDayPaymentSchedule>(m_FedNextDayPaymentSchedule);
        case CustomAnnual: return Cached<CustomAnnualPaymentSchedule>(m_CustomAnnualPaymentSchedule);
        case CustomQuarterly: return Cached<CustomQuarterlyPaymentSchedule>(m_CustomQuarterlyPaymentSchedule);
        case CustomMonthly: return Cached<CustomMonthlyPaymentSchedule>(m_CustomMonthlyPaymentSchedule);
        case CustomWeekly: return Cached<CustomWeeklyPaymentSchedule>(m_CustomWeeklyPaymentSchedule);
        case FedAnnual: return Cached<FedAnnualPaymentSchedule>(m_FedAnnualPaymentSchedule);
        default: return nullptr;
    }
}

void PaymentScheduleFactory::Delete() {
    m_FedAnnualPaymentSchedule.reset();
    m_FedQuarterlyPaymentSchedule.reset();
    m_FedMonthlyPaymentSchedule.reset();
    m_FedSemiWeeklyPaymentSchedule.reset();
    m_FedNextDayPaymentSchedule.reset();
    m_CustomAnnualPaymentSchedule.reset();
    m_CustomQuarterlyPaymentSchedule.reset();
    m_CustomMonthlyPaymentSchedule.reset();
    m_CustomWeeklyPaymentSchedule.reset();
}
