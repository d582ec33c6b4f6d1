/*
 * Checks the conversions between COM values and the program's own types that the adapters offer:
 * booleans, dates, date-times, byte arrays and variants. An agency adapter serves only as the way
 * to reach them. The time zone belongs to the whole process and is not put back after a test, so
 * the tests whose numbers depend on it set it first.
 */
#include "support/LogCapture.h"
#include "support/Values.h"

#include <tamsel/fileandpay/AgencyAdapters.h>

#include <gmock/gmock.h>

#include <cmath>
#include <ctime>

using testing::ElementsAre;

namespace {

// A POSIX rule: eight hours behind UTC, with daylight time from the second Sunday in March to the
// first in November. Spelling it out makes the test independent of the machine's time zone
// database.
constexpr const char* kPacificTime = "PST8PDT,M3.2.0,M11.1.0";

void SetTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    // Makes the C library take up the changed variable.
    tzset();
}

class ConversionsTest : public testing::Test {
protected:
    LogCapture log;
    IAgencyAdapter adapter;
};

TEST_F(ConversionsTest, TheSelfTestPassesInAnyTimeZone) {
    for (const char* zone : {"UTC0", kPacificTime, "AEST-10AEDT,M10.1.0,M4.1.0/3"}) {
        SetTimeZone(zone);
        log.Clear();
        EXPECT_EQ(FileAndPayComAdapter::RunTests(), 0) << zone;
        EXPECT_THAT(log.Texts(), ElementsAre("Run 6 test(s). 0 failed and 6 suceeded."));
    }
}

TEST_F(ConversionsTest, OnlyMinusOneIsTrue) {
    EXPECT_EQ(adapter.BoolToVariantBool(true), -1);
    EXPECT_TRUE(adapter.VariantBoolToBool(-1));
    // COM's true has all bits set, so 1, which C++ would take as true, is read as false here.
    EXPECT_FALSE(adapter.VariantBoolToBool(1));
}

TEST_F(ConversionsTest, DatesCountFrom1899) {
    // Day 0 is 30 December 1899 and also stands for no date. 1 March 1900 is day 61 because 1900
    // had no 29 February.
    const std::pair<DateType32, DATE> cases[] = {
        {NullDate(), 0},         {"2006-07-24"_date, 38922},   {"1900-03-01"_date, 61},
        {"1899-12-29"_date, -1}, {"0100-01-01"_date, -657434}, {HighDate(), 2958465}};
    for (const auto& [day, number] : cases) {
        DATE date = 1;
        DateType32 back = HighDate();
        EXPECT_EQ(adapter.DATEFromDateType(date, day), S_OK);
        EXPECT_EQ(date, number);
        EXPECT_EQ(adapter.DateTypeFromDATE(back, number), S_OK);
        EXPECT_EQ(back, day);
    }
}

TEST_F(ConversionsTest, AFractionIsTheTimeOfDayOnEitherSideOfDayZero) {
    // The fraction counts forward even for a negative day: -1.25 is 06:00 on day -1, not a quarter
    // of a day before it.
    const std::pair<DATE, SYSTEMTIME> cases[] = {{2.75, {1900, 1, 1, 18}}, {-1.25, {1899, 12, 29, 6}}};
    for (const auto& [number, parts] : cases) {
        SYSTEMTIME time;
        DATE date = 0;
        EXPECT_TRUE(VariantTimeToSystemTime(number, &time) && time == parts) << number;
        EXPECT_TRUE(SystemTimeToVariantTime(parts, &date) && date == number) << number;
    }
    DateType32 day;
    // Less than a hundredth of a second before midnight, which rounds up to the next day.
    adapter.DateTypeFromDATE(day, 38922.9999999);
    EXPECT_EQ(day, "2006-07-25"_date);
}

TEST_F(ConversionsTest, WhatIsNoDateConvertsToNone) {
    for (const DateType32 day : {CreateDate(29, 2, 2023), CreateDate(1, 13, 2024), CreateDate(31, 12, 99)}) {
        DATE date = 1;
        EXPECT_EQ(adapter.DATEFromDateType(date, day), E_INVALIDARG);
        EXPECT_EQ(date, 0);
    }
    // One day past either end of the range, and no number at all. The date conversion answers S_OK
    // with an empty date, while the date-time conversion reports the error.
    for (const DATE date : {2958466.0, -657435.0, std::nan("")}) {
        DateType32 day = HighDate();
        std::uint32_t dateTime = 1;
        EXPECT_EQ(adapter.DateTypeFromDATE(day, date), S_OK);
        EXPECT_TRUE(day.IsZero());
        EXPECT_EQ(adapter.VelDateTimeTypeFromDATE(dateTime, date), E_INVALIDARG);
        EXPECT_EQ(dateTime, 0U);
    }
}

TEST_F(ConversionsTest, DateTimesGoThroughLocalTime) {
    SetTimeZone(kPacificTime);
    // Noon on 15 January and on 15 July 2024, and the start of 2040, which needs all 32 bits.
    const std::pair<DATE, std::uint32_t> cases[] = {
        {0, 0}, {45306.5, 1705348800}, {45488.5, 1721070000}, {51136, 2209017600}};
    for (const auto& [date, seconds] : cases) {
        std::uint32_t dateTime = 1;
        DATE back = 1;
        EXPECT_EQ(adapter.VelDateTimeTypeFromDATE(dateTime, date), S_OK);
        EXPECT_EQ(dateTime, seconds);
        EXPECT_EQ(adapter.DATEFromVelDateTimeType(back, seconds), S_OK);
        EXPECT_EQ(back, date);
    }

    std::uint32_t dateTime = 1;
    // Days before 1900 give no date-time, but days from 1900 to 1969 throw, so callers need to be
    // ready for both.
    EXPECT_EQ(adapter.VelDateTimeTypeFromDATE(dateTime, 1.5), S_OK) << "the last day of 1899";
    EXPECT_EQ(dateTime, 0U);
    EXPECT_THROW(adapter.VelDateTimeTypeFromDATE(dateTime, 2), COleException) << "the first day of 1900";
    EXPECT_THROW(adapter.VelDateTimeTypeFromDATE(dateTime, 25568), COleException) << "the last day of 1969";
}

TEST_F(ConversionsTest, ADateTimeBeyond32BitsIsRefusedAsOneBefore1970) {
    SetTimeZone("UTC0");
    std::uint32_t dateTime = 1;
    // 49710 days after 1970 is 4294944000 seconds, just below 2^32 = 4294967296; one more day no
    // longer fits.
    EXPECT_EQ(adapter.VelDateTimeTypeFromDATE(dateTime, 75279), S_OK) << "7 February 2106";
    EXPECT_EQ(dateTime, 4294944000U);
    // The eighth, and 1 January 2200, which would otherwise come back as a day of 2063.
    for (const DATE date : {75280.0, 109575.0}) {
        dateTime = 1;
        try {
            adapter.VelDateTimeTypeFromDATE(dateTime, date);
            ADD_FAILURE() << date << " gave " << dateTime;
        } catch (const COleException& refused) {
            EXPECT_EQ(refused.m_sc, E_INVALIDARG) << date;
        }
        // The result is zeroed even when the call throws.
        EXPECT_EQ(dateTime, 0U) << date;
    }
}

TEST_F(ConversionsTest, OnlyAVectorOfBytesBecomesABlock) {
    const SAFEARRAYBOUND square[] = {{2, 0}, {2, 0}};
    // The lower bound of 5 must not affect the size, and an empty vector is still a success.
    const std::tuple<SAFEARRAY*, HRESULT, std::uint64_t> cases[] = {
        {SafeArrayCreateVector(VT_UI1, 5, 3), S_OK, 3},
        {SafeArrayCreateVector(VT_UI1, 0, 0), S_OK, 0},
        {SafeArrayCreateVector(VT_I4, 0, 3), E_INVALIDARG, 0},
        {SafeArrayCreate(VT_UI1, square), E_INVALIDARG, 0},
        {nullptr, E_INVALIDARG, 0}};
    for (const auto& [array, code, size] : cases) {
        char* bytes = nullptr;
        std::uint64_t count = 99;
        EXPECT_EQ(adapter.CreateCharArrayFromSafeArray(&bytes, count, array), code);
        EXPECT_EQ(count, size);
        // Destroying a locked array fails, so S_OK also shows that the conversion released its
        // lock. A null array is accepted.
        EXPECT_EQ(SafeArrayDestroy(array), S_OK);
        delete[] bytes;
    }
}

TEST_F(ConversionsTest, AnArrayThatCannotBeMadeIsAFailure) {
    SAFEARRAY* array = nullptr;
    // One element more than a 32-bit count can hold; cut down to 32 bits it would be 0 and give an
    // empty array.
    EXPECT_EQ(adapter.CreateSafeArrayFromCharArray(array, "", std::uint64_t{1} << 32), E_OUTOFMEMORY);
    EXPECT_THAT(log.Texts(), ElementsAre("Failed when creating SafeArrayCreateVector."));
}

TEST_F(ConversionsTest, AVariantBecomesTextIfItHasAny) {
    // Empty text becomes an allocated empty string, not a null one, though a null one is read back
    // as empty text.
    EXPECT_NE(adapter.UtilStringToVariant("").bstrVal, nullptr);
    EXPECT_EQ(adapter.VariantToUtilString(VARIANT{.vt = VT_BSTR}), "");
    EXPECT_EQ(adapter.VariantToUtilString(VARIANT{.vt = VT_I4, .lVal = -941}), "-941");
    EXPECT_THROW(adapter.VariantToUtilString(VARIANT{.vt = VT_NULL}), _com_error);
}

}  // namespace
