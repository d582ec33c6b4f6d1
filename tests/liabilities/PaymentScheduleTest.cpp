/*
 * Checks the date arithmetic of the payment schedules without a company file: a date goes in, and
 * the accrual period around it and the day its payment is due come out. A table pins down single
 * dates and edge cases, and a walk through sixty years checks that the periods join up. The
 * schedules come from a factory that keeps one object of each type, so a result has to be read
 * before the same type is calculated again.
 */
#include "support/Values.h"

#include <tamsel/liabilities/PaymentScheduleFactory.h>

#include <gtest/gtest.h>

using LiabilityPayment::PaymentScheduleType;
using enum PaymentScheduleType;

namespace {

// The list is expanded from the definitions file, so a schedule added there is covered by the walk
// and by the factory test without a change here.
constexpr PaymentScheduleType kSchedules[] = {
#define SCHEDULE(Name, ...) Name,
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE
};

/// A federal schedule moves a due date off the weekend, and says so in its name.
bool IsFederal(PaymentScheduleType type) {
    Util::TString name;
    NameForPaymentScheduleType(name, type);
    return name.View().starts_with("Federal ");
}

// Returns the factory's own schedule, not a copy: the next calculation of the same type overwrites
// its dates. The type must be one that the factory makes a schedule for, since the pointer is
// dereferenced at once.
PaymentSchedule& Calculated(PaymentScheduleType type, DateType32 date, int day, int month) {
    PaymentSchedule& schedule = *PaymentScheduleFactory().Create(type);
    // The year is 0 because just the day and month matter: 15 and 4 for the year 2022 give 15
    // April 2023.
    EXPECT_TRUE(schedule.Calculate(date, day, CreateDate(day, month, 0)));
    return schedule;
}

TEST(PaymentSchedule, GivesThePeriodAndItsDueDate) {
    // Where a row leaves out the day or month, it is 0. 15 June 2024 is a Saturday, so the federal
    // payment for May moves to Monday the 17th, while a custom one stays on Sunday, 31 March. A
    // custom day past the end of the month becomes its last day, so both 31 and 257 give 31 March.
    // Day 0 or month 13 gives a period without a due date, and a null or impossible date gives
    // three null dates, though the calculation still succeeds.
    const struct {
        PaymentScheduleType type;
        DateType32 date, start, end, due;
        int day, month;
    } cases[] = {
        {FedMonthly, "2024-05-20"_date, "2024-05-01"_date, "2024-05-31"_date, "2024-06-17"_date},
        {FedMonthly, "2024-12-31"_date, "2024-12-01"_date, "2024-12-31"_date, "2025-01-15"_date},
        {FedQuarterly, "2023-02-10"_date, "2023-01-01"_date, "2023-03-31"_date, "2023-05-01"_date},
        {FedQuarterly, "2024-06-30"_date, "2024-04-01"_date, "2024-06-30"_date, "2024-07-31"_date},
        {FedAnnual, "2025-06-01"_date, "2025-01-01"_date, "2025-12-31"_date, "2026-02-02"_date},
        {FedSemiWeekly, "2024-06-02"_date, "2024-06-01"_date, "2024-06-04"_date, "2024-06-07"_date},
        {FedSemiWeekly, "2024-06-06"_date, "2024-06-05"_date, "2024-06-07"_date, "2024-06-12"_date},
        // Neither the quarter's end nor 4 July makes a difference.
        {FedSemiWeekly, "2024-07-01"_date, "2024-06-29"_date, "2024-07-02"_date, "2024-07-05"_date},
        {FedNextDay, "2024-07-03"_date, "2024-07-03"_date, "2024-07-03"_date, "2024-07-04"_date},
        {FedNextDay, "2024-06-07"_date, "2024-06-07"_date, "2024-06-09"_date, "2024-06-10"_date},
        {FedNextDay, "2024-06-09"_date, "2024-06-07"_date, "2024-06-09"_date, "2024-06-10"_date},
        {CustomMonthly, "2024-01-05"_date, "2024-01-01"_date, "2024-01-31"_date, "2024-02-29"_date, 30},
        {CustomMonthly, "2024-01-05"_date, "2024-01-01"_date, "2024-01-31"_date, "2024-02-29"_date, 31},
        {CustomMonthly, "2024-02-05"_date, "2024-02-01"_date, "2024-02-29"_date, "2024-03-31"_date, 31},
        {CustomMonthly, "2024-02-05"_date, "2024-02-01"_date, "2024-02-29"_date, "2024-03-31"_date, 257},
        {CustomMonthly, "2024-01-05"_date, "2024-01-01"_date, "2024-01-31"_date, NullDate(), 0},
        {CustomQuarterly, "2024-04-01"_date, "2024-04-01"_date, "2024-06-30"_date, "2024-07-20"_date, 20},
        {CustomWeekly, "2024-06-06"_date, "2024-06-01"_date, "2024-06-07"_date, "2024-06-12"_date,
         kWednesday},
        {CustomWeekly, "2024-06-01"_date, "2024-06-01"_date, "2024-06-07"_date, "2024-06-08"_date, kSaturday},
        {CustomAnnual, "2022-08-01"_date, "2022-01-01"_date, "2022-12-31"_date, "2023-04-15"_date, 15, 4},
        {CustomAnnual, "2024-08-01"_date, "2024-01-01"_date, "2024-12-31"_date, "2025-02-28"_date, 29, 2},
        {CustomAnnual, "2024-08-01"_date, "2024-01-01"_date, "2024-12-31"_date, NullDate(), 15, 13},
        {FedSemiWeekly, NullDate(), NullDate(), NullDate(), NullDate()},
        {FedAnnual, CreateDate(30, 2, 2024), NullDate(), NullDate(), NullDate()},
    };
    for (const auto& [type, date, start, end, due, day, month] : cases) {
        const PaymentSchedule& schedule = Calculated(type, date, day, month);
        EXPECT_EQ(std::tuple(schedule.GetAccrualStart(), schedule.GetAccrualEnd(), schedule.GetPaymentDue()),
                  std::tuple(start, end, due))
            << "schedule " << static_cast<int>(type) << " on " << DateToIsoString(date);
    }
}

TEST(PaymentSchedule, PeriodsTileTheDecadesAndFallDueAfterTheyEnd) {
    for (const PaymentScheduleType type : kSchedules) {
        const bool federal = IsFederal(type);
        DateType32 start, end, due;
        for (DateType32 day = "1990-01-01"_date; day.GetYear() < 2050; day = DateAdd(day, 1)) {
            // Day 31 of month 2 exists in no year, so a due date that is not cut to the month's
            // length would fail the check for a legal date.
            const PaymentSchedule& schedule = Calculated(type, day, 31, 2);
            const auto dates =
                std::tuple(schedule.GetAccrualStart(), schedule.GetAccrualEnd(), schedule.GetPaymentDue());
            // The days advance by one, so two cases suffice. Past the last end, a new period must
            // start on that very day: after 31 May, on 1 June. Otherwise the three dates must be
            // those of the day before. Together they rule out gaps and overlaps.
            const bool continues = end.IsZero() || (day > end ? schedule.GetAccrualStart() == day
                                                              : dates == std::tie(start, end, due));
            std::tie(start, end, due) = dates;
            const bool onWeekend = DayOfWeek(due) == kSaturday || DayOfWeek(due) == kSunday;

            ASSERT_TRUE(continues && start <= day && day <= end && end < due && LegalDate(due) &&
                        !(federal && onWeekend))
                << "schedule " << static_cast<int>(type) << " on " << DateToIsoString(day) << ": "
                << testing::PrintToString(dates);
        }
    }
}

// Each call goes through a factory object of its own, so equal addresses show that the schedules
// are shared between factories.
TEST(PaymentScheduleFactory, KeepsOneScheduleOfEachTypeUntilDeleted) {
    EXPECT_EQ(PaymentScheduleFactory().Create(None), nullptr);
    EXPECT_EQ(PaymentScheduleFactory().Create(AfterEveryPayroll), nullptr);

    for (const PaymentScheduleType type : kSchedules)
        EXPECT_EQ(&Calculated(type, "2024-05-20"_date, 1, 1), PaymentScheduleFactory().Create(type));
    // The dates calculated above are what tells old from new here. Comparing addresses would prove
    // nothing, as a new object may be given the memory of a deleted one.
    PaymentScheduleFactory::Delete();
    for (const PaymentScheduleType type : kSchedules)
        EXPECT_EQ(PaymentScheduleFactory().Create(type)->GetPaymentDue(), NullDate());
}

TEST(PaymentScheduleType, AnUnknownTypeLeavesTheNameAlone) {
    Util::TString name;
    // The name is filled first, so that one left alone can be told from one that was cleared.
    NameForPaymentScheduleType(name, FedSemiWeekly);
    NameForPaymentScheduleType(name, static_cast<PaymentScheduleType>(-1));
    EXPECT_EQ(name, "Federal Semiweekly");
}

}  // namespace
