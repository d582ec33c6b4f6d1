/*
 * Compares the date functions with the C library's calendar and pins down their edges: month ends,
 * quarters, the null and high dates, and the texts accepted as dates.
 */
#include "support/Values.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(Date, AgreesWithTheSystemCalendarForThreeCenturies) {
    DateType32 date = "1850-01-01"_date;
    // std::tm counts years from 1900, so -50 is 1850. timegm works in UTC, where adding 24 hours
    // always leads to the next day.
    std::tm first{.tm_mday = 1, .tm_year = -50};
    for (std::time_t time = timegm(&first); date.GetYear() < 2150; time += 24 * 60 * 60) {
        const std::tm expected = *std::gmtime(&time);
        ASSERT_EQ(date, CreateDate(expected.tm_mday, expected.tm_mon + 1, expected.tm_year + 1900));
        ASSERT_EQ(DayOfWeek(date), expected.tm_wday);
        date = DateAdd(date, 1);
    }
}

TEST(Date, MovesByMonthsAndQuartersWithinTheCalendar) {
    // A day that the target month lacks becomes its last day: January 31 leads to February 29 in a
    // leap year.
    EXPECT_EQ(DateAddMonths("2024-01-31"_date, 1), "2024-02-29"_date);
    EXPECT_EQ(DateAddMonths("2024-02-29"_date, -12), "2023-02-28"_date);
    // One quarter before the first of 2024 is the last of 2023, so the subtraction has to cross
    // the year.
    EXPECT_EQ(QuarterToDate(DateToQuarter("2024-02-10"_date) - 1, PeriodDay::Last), "2023-12-31"_date);
    // The null and high dates are markers and stay put when days are added.
    EXPECT_EQ(DateAdd(NullDate(), 1), NullDate());
    EXPECT_EQ(DateAdd(HighDate(), 1), HighDate());
}

TEST(Date, ReadsOnlyWholeLegalDates) {
    EXPECT_EQ(StringToDate("2/9/24", DateFormat::MonthDayYear), "2024-02-09"_date);
    // Two-digit years up to 69 belong to the 2000s and from 70 to the 1900s. Longer years are
    // taken literally, so "076" is the year 76.
    EXPECT_EQ(StringToDate("12/31/69", DateFormat::MonthDayYear), "2069-12-31"_date);
    EXPECT_EQ(StringToDate("1/1/70", DateFormat::MonthDayYear), "1970-01-01"_date);
    EXPECT_EQ(StringToDate("1/1/0001", DateFormat::MonthDayYear), "0001-01-01"_date);
    EXPECT_EQ(StringToDate("7/4/076", DateFormat::MonthDayYear), "0076-07-04"_date);
    // Two of these catch numbers cut to fewer bits: 257 would become day 1 in a byte, and 67560
    // would become 2024 in 16 bits.
    for (const char* text :
         {"", "0/0/0", "2/29/2023", "13/1/2024", "1/1", "1/1/2024x", "1/1/-5", "1/257/2024", "1/1/67560"})
        EXPECT_EQ(StringToDate(text, DateFormat::MonthDayYear), std::nullopt) << text;
}

}  // namespace
