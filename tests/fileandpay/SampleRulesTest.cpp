// The stand-in component's periods and due dates, asked through the library's adapters as the liability
// model asks them.

#include "support/ComFaults.h"
#include "support/LogCapture.h"
#include "support/RulesComponent.h"
#include "support/Values.h"

#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

#include <standin/base/ClockControl.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using RequestType = FileAndPayPaymentPeriodRequestType::PaymentPeriodRequestTypeEnum;
using UserFrequency = FileAndPayUserFrequencyType::UserFrequencyTypeEnum;
using Rolling = FileAndPayDateRollingPolicy::DateRollingPolicyEnum;

namespace {

struct Dates {
    DateType32 begin;
    DateType32 end;
    DateType32 due;
    bool operator==(const Dates&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Dates.
// Without it, a failed comparison would show the bytes of the struct instead of its three dates.
void PrintTo(const Dates& dates, std::ostream* out) {
    PrintTo(dates.begin, out);
    *out << " to ";
    PrintTo(dates.end, out);
    *out << ", due ";
    PrintTo(dates.due, out);
}

// An answer carries two independent sets of dates. A set that the request did not ask for equals
// Dates(), which is how the tests check that it stayed empty.
Dates RulesDates(const IPaymentPeriod2Adapter& period) {
    return {period.GetRulesPeriodBegin(), period.GetRulesPeriodEnd(), period.GetRulesDueDate()};
}

Dates PreferredDates(const IPaymentPeriod2Adapter& period) {
    return {period.GetPreferredPeriodBegin(), period.GetPreferredPeriodEnd(), period.GetPreferredDueDate()};
}

class SampleRulesTest : public testing::Test {
protected:
    // The request comes by value, so temporaries and const requests can both be passed. The period
    // is returned even when the call fails, so that the caller can check that nothing was written
    // to it.
    IPaymentPeriod2Adapter Ask(IPaymentPeriodRequestAdapter request, HRESULT expected = S_OK) {
        IPaymentPeriod2Adapter period;
        EXPECT_EQ(rules.GetPaymentPeriod(request, period), expected);
        return period;
    }

    // An empty frequency is a valid request and means the template's default one. An empty accrual
    // date is not, and the rules refuse it.
    IPaymentPeriodRequestAdapter RulesRequest(const char* templateId, const char* frequencyId,
                                              DateType32 accrual) {
        IPaymentPeriodRequestAdapter request;
        request.SetRequestType(RequestType::Rules);
        request.SetPaymentTemplateID(templateId);
        request.SetFrequencyId(frequencyId);
        request.SetAccrualDate(accrual);
        return request;
    }

    // Starts from a complete request to the rules and then replaces its type, so that the same
    // helper serves both User and RulesAndUser. The days are counted from the end of the user's
    // period: 10 days after 31 May is 10 June. The anchor is a day on which a period ends, and
    // only the weekly case gives one.
    IPaymentPeriodRequestAdapter UserRequest(RequestType type, UserFrequency frequency,
                                             std::int64_t daysAfter, DateType32 accrual,
                                             DateType32 anchor = {}) {
        IPaymentPeriodRequestAdapter request = RulesRequest("FED-941", "FED-SEMIWEEKLY", accrual);
        request.SetRequestType(type);
        request.SetUserFrequency(frequency);
        request.SetUserScheduleNum(daysAfter);
        request.SetUserScheduleDate(anchor);
        // Backward moves a due date that is no business day to an earlier one, the opposite of
        // what the agency's monthly schedule does in the table below.
        request.SetDateRollingPreference(Rolling::Backward);
        return request;
    }

    // Members are built in this order and destroyed in reverse, so the component is there before
    // the rules adapter is made and until after it is gone.
    RulesComponent component;
    LogCapture log;
    IPaymentRulesInfo2Adapter rules;
};

// The accrual date is kept as text because it is used twice: parsed for the request, and printed
// to tell which case failed.
struct RulesCase {
    const char* templateId;
    const char* frequencyId;
    const char* accrual;
    Dates expected;
};

TEST_F(SampleRulesTest, TheAgenciesSchedulesGiveTheirPeriodsAndDueDates) {
    // To check a semiweekly row by hand, find the period and count three business days from its
    // end. 7 June 2024 is a Friday, so the period began on Wednesday the 5th, and Monday, Tuesday
    // and Wednesday lead to the 12th. After Friday 14 June the count is Monday the 17th, Tuesday
    // the 18th and, past the holiday on the 19th, Thursday the 20th.
    const RulesCase cases[] = {
        // A semiweekly depositor has three business days after Wednesday to Friday, or Saturday to Tuesday.
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2024-06-07",
         {"2024-06-05"_date, "2024-06-07"_date, "2024-06-12"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2024-06-08",
         {"2024-06-08"_date, "2024-06-11"_date, "2024-06-14"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2024-06-11",
         {"2024-06-08"_date, "2024-06-11"_date, "2024-06-14"_date}},
        // A holiday among them adds a day: Juneteenth, Emancipation Day, New Year's Day.
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2024-06-14",
         {"2024-06-12"_date, "2024-06-14"_date, "2024-06-20"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2024-04-12",
         {"2024-04-10"_date, "2024-04-12"_date, "2024-04-18"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2024-12-31",
         {"2024-12-28"_date, "2024-12-31"_date, "2025-01-06"_date}},
        // Independence Day on a Saturday is kept on the Friday before, Emancipation Day too, and New Year's
        // Day on the last day of the year before.
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2026-06-30",
         {"2026-06-27"_date, "2026-06-30"_date, "2026-07-06"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2022-04-12",
         {"2022-04-09"_date, "2022-04-12"_date, "2022-04-18"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2021-12-28",
         {"2021-12-25"_date, "2021-12-28"_date, "2022-01-03"_date}},
        // Inauguration Day on a Saturday is kept on no day; Emancipation Day was first kept in 2005.
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2029-01-16",
         {"2029-01-13"_date, "2029-01-16"_date, "2029-01-19"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2004-04-13",
         {"2004-04-10"_date, "2004-04-13"_date, "2004-04-16"_date}},
        // Inauguration Day and Martin Luther King's Birthday on one Monday add one day.
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2025-01-17",
         {"2025-01-15"_date, "2025-01-17"_date, "2025-01-23"_date}},
        // A period that holds a quarter's end is split there, and both parts are due together.
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2024-03-30",
         {"2024-03-30"_date, "2024-03-31"_date, "2024-04-05"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2024-04-02",
         {"2024-04-01"_date, "2024-04-02"_date, "2024-04-05"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2022-06-29",
         {"2022-06-29"_date, "2022-06-30"_date, "2022-07-07"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2022-07-01",
         {"2022-07-01"_date, "2022-07-01"_date, "2022-07-07"_date}},
        // A monthly depositor pays by the 15th, or the next business day.
        {"FED-941", "FED-MONTHLY", "2024-01-19", {"2024-01-01"_date, "2024-01-31"_date, "2024-02-15"_date}},
        {"FED-941", "FED-MONTHLY", "2024-08-05", {"2024-08-01"_date, "2024-08-31"_date, "2024-09-16"_date}},
        {"FED-941", "FED-MONTHLY", "2023-12-31", {"2023-12-01"_date, "2023-12-31"_date, "2024-01-16"_date}},
        // No frequency asks for the template's default.
        {"FED-941", "", "2024-02-29", {"2024-02-01"_date, "2024-02-29"_date, "2024-03-15"_date}},
        // Federal unemployment, by the end of the month after the quarter.
        {"FED-940", "", "2024-05-10", {"2024-04-01"_date, "2024-06-30"_date, "2024-07-31"_date}},
        {"FED-940", "", "2023-02-01", {"2023-01-01"_date, "2023-03-31"_date, "2023-05-01"_date}},
        {"FED-940", "", "2024-12-15", {"2024-10-01"_date, "2024-12-31"_date, "2025-01-31"_date}},
        // The state's withholding and unemployment.
        {"CA-PIT", "CA-MONTHLY", "2024-03-08", {"2024-03-01"_date, "2024-03-31"_date, "2024-04-15"_date}},
        // The state keeps a holiday on Monday 1 April that the Treasury does not.
        {"CA-PIT", "CA-SEMIWEEKLY", "2024-03-29", {"2024-03-27"_date, "2024-03-29"_date, "2024-04-04"_date}},
        {"FED-941",
         "FED-SEMIWEEKLY",
         "2024-03-29",
         {"2024-03-27"_date, "2024-03-29"_date, "2024-04-03"_date}},
        {"CA-UI", "", "2024-01-10", {"2024-01-01"_date, "2024-03-31"_date, "2024-04-30"_date}},
        // In a November that begins on a Friday, the day after Thanksgiving is the 29th, not the fourth
        // Friday.
        {"CA-PIT", "CA-SEMIWEEKLY", "2024-11-19", {"2024-11-16"_date, "2024-11-19"_date, "2024-11-22"_date}},
        {"CA-PIT", "CA-SEMIWEEKLY", "2024-11-26", {"2024-11-23"_date, "2024-11-26"_date, "2024-12-03"_date}},
    };
    for (const RulesCase& each : cases) {
        const IPaymentPeriod2Adapter period = Ask(RulesRequest(
            each.templateId, each.frequencyId, StringToDate(each.accrual, DateFormat::Iso).value()));
        EXPECT_EQ(RulesDates(period), each.expected) << each.templateId << " " << each.accrual;
        // A request of type Rules must leave the user's half alone.
        EXPECT_EQ(PreferredDates(period), Dates()) << each.templateId << " " << each.accrual;
        EXPECT_EQ(period.GetRequestType(), RequestType::Rules);
        // The due date can also be read with its time of day. That reading is 0 for an empty
        // period, so here it must be something else.
        EXPECT_NE(period.GetRulesDueDateDateTime(), 0U);
    }
}

// The holidays of each group, worked out here from what each one is, as a calendar would give them.
std::vector<std::string> HolidaysOf(const std::string& group, int year) {
    using namespace std::chrono;
    // The parameter hides the type std::chrono::year in this function, so the type needs its full
    // name, and the helpers below use this typed copy.
    const auto yearOf = std::chrono::year(year);
    const auto on = [&](unsigned month, unsigned day) { return sys_days(yearOf / month / day); };
    // The count starts at 1. In November 2024, which begins on a Friday, the Thursdays are the
    // 7th, 14th, 21st and 28th, so the fourth is the 28th.
    const auto nth = [&](unsigned month, weekday day, unsigned count) {
        return sys_days(yearOf / month / day[count]);
    };
    const auto last = [&](unsigned month, weekday day) {
        return sys_days(yearOf / month / day[std::chrono::last]);
    };
    // Holds the day on which a holiday falls, before any move off a weekend. A holiday with
    // keptOnFriday false is dropped when it falls on a Saturday; on a Sunday it still moves to the
    // Monday.
    struct Day {
        sys_days day;
        const char* name;
        bool keptOnFriday = true;
    };
    // These seven belong to both groups, under the same names. The names are compared too, so a
    // holiday that the groups call differently has to be added in each branch below.
    std::vector<Day> days{{on(1, 1), "New Year's Day"},   {last(5, Monday), "Memorial Day"},
                          {on(7, 4), "Independence Day"}, {nth(9, Monday, 1), "Labor Day"},
                          {on(11, 11), "Veterans Day"},   {nth(11, Thursday, 4), "Thanksgiving Day"},
                          {on(12, 25), "Christmas Day"}};
    if (group == "FED") {
        // Every fourth year counted from 1965: 2025 is 60 years later and has the day, 2026 is 61
        // years later and has not.
        if ((year - 1965) % 4 == 0) days.push_back({on(1, 20), "Inauguration Day", false});
        days.push_back({nth(1, Monday, 3), "Birthday of Martin Luther King, Jr."});
        days.push_back({nth(2, Monday, 3), "Washington's Birthday"});
        // This holiday and the one in the next line have a first year, before which the list must
        // not show them.
        if (year >= 2005) days.push_back({on(4, 16), "District of Columbia Emancipation Day"});
        if (year >= 2021) days.push_back({on(6, 19), "Juneteenth National Independence Day"});
        days.push_back({nth(10, Monday, 2), "Columbus Day"});
    } else {
        days.push_back({nth(1, Monday, 3), "Martin Luther King, Jr. Day"});
        days.push_back({on(2, 12), "Lincoln Day"});
        days.push_back({nth(2, Monday, 3), "Presidents' Day"});
        days.push_back({on(3, 31), "Cesar Chavez Day"});
        // Counted from Thanksgiving, so for 2024 it is the 28th plus one day.
        days.push_back({nth(11, Thursday, 4) + std::chrono::days(1), "Day after Thanksgiving"});
    }
    // The date comes first in the pair, so sorting goes by the day on which a holiday is kept and
    // then by name. On 20 January 2025 the birthday, with its B, therefore comes before
    // Inauguration Day.
    std::vector<std::pair<sys_days, std::string>> kept;
    for (const auto& [day, name, keptOnFriday] : days) {
        const weekday weekday(day);
        if (weekday == Saturday && !keptOnFriday) continue;
        // The move can leave the year: New Year's Day 2022 is a Saturday and is kept on 31
        // December 2021. It still belongs to the list of 2022, where it then comes first.
        kept.emplace_back(weekday == Saturday ? day - std::chrono::days(1)
                          : weekday == Sunday ? day + std::chrono::days(1)
                                              : day,
                          name);
    }
    // The days were added by group and not by date, and the moves off weekends come on top, so the
    // order is settled only here.
    std::ranges::sort(kept);
    std::vector<std::string> texts;
    for (const auto& [day, name] : kept) {
        const year_month_day date(day);
        // The sample text gives room for ten characters and the closing zero, which is enough for
        // any year of four digits.
        std::array<char, sizeof "12/31/2050"> text{};
        // The parts of a chrono date are class types and cannot go through the variable arguments
        // of snprintf, hence the casts.
        std::snprintf(text.data(), text.size(), "%02u/%02u/%04d", unsigned(date.month()),
                      unsigned(date.day()), int(date.year()));
        texts.push_back(std::string(text.data()) + " " + name);
    }
    return texts;
}

TEST_F(SampleRulesTest, EveryHolidayFallsOnItsOwnDayFrom1990To2050) {
    // A template stands for each group, because the list of holidays is asked of a template and
    // not of the group itself.
    for (const auto& [templateId, group] : {std::pair("FED-941", "FED"), std::pair("CA-PIT", "CA")}) {
        IRulesPaymentTemplateAdapter payment;
        ASSERT_EQ(rules.GetPaymentTemplate(templateId, payment), S_OK);
        // One list covers the year of the clock and the year after it, so a step of two meets each
        // year once. The last round asks in 2050 and covers 2051 as well.
        for (int year = 1990; year <= 2050; year += 2) {
            // The clock must be set before the list is asked for, since the component chooses the
            // two years by it.
            standin::SetClock(CreateDate(1, 1, year));
            std::vector<std::string> expected = HolidaysOf(group, year);
            // Appended without sorting again, as the component lists one year after the other. A
            // New Year's Day kept on the last day of the second year is not expected here: with
            // the clock in 2020, 31 December 2021 is missing, and it opens the list asked for in
            // 2022.
            std::ranges::copy(HolidaysOf(group, year + 1), std::back_inserter(expected));
            std::vector<Util::TString> holidays;
            ASSERT_EQ(payment.GetHolidayList(holidays), S_OK);
            std::vector<std::string> texts;
            for (const Util::TString& holiday : holidays) texts.emplace_back(holiday.View());
            EXPECT_THAT(texts, ElementsAreArray(expected)) << group << " " << year;
        }
    }
}

TEST_F(SampleRulesTest, TheUsersScheduleComesBesideTheAgencysOrAlone) {
    // Due ten days after each month; 30 June plus seven is a Sunday, and moves back over no holiday.
    EXPECT_EQ(
        PreferredDates(Ask(UserRequest(RequestType::User, UserFrequency::Monthly, 10, "2024-05-20"_date))),
        (Dates{"2024-05-01"_date, "2024-05-31"_date, "2024-06-10"_date}));
    EXPECT_EQ(
        PreferredDates(Ask(UserRequest(RequestType::User, UserFrequency::Quarterly, 7, "2024-06-03"_date))),
        (Dates{"2024-04-01"_date, "2024-06-30"_date, "2024-07-05"_date}));

    // Weeks that end on Fridays; the Monday due is Memorial Day, so the payment moves back to the Friday.
    const IPaymentPeriod2Adapter both = Ask(UserRequest(RequestType::RulesAndUser, UserFrequency::Weekly, 3,
                                                        "2024-05-22"_date, "2024-05-03"_date));
    // The anchor, 3 May, is a Friday, so the week of Wednesday 22 May runs from Saturday the 18th
    // to Friday the 24th. Three days later is Monday the 27th, a holiday, and moving back over the
    // weekend ends on the 24th, the last day of the period itself.
    EXPECT_EQ(PreferredDates(both), (Dates{"2024-05-18"_date, "2024-05-24"_date, "2024-05-24"_date}));
    // The agency's half is worked out on its own: Wednesday to Friday, then Tuesday, Wednesday and
    // Thursday as the three business days, since the Monday does not count.
    EXPECT_EQ(RulesDates(both), (Dates{"2024-05-22"_date, "2024-05-24"_date, "2024-05-30"_date}));
    EXPECT_EQ(both.GetPreferredUIString(), "05/18/2024 - 05/24/2024");
    EXPECT_EQ(both.GetRulesUIString(), "05/22/2024 - 05/24/2024");

    const IPaymentPeriod2Adapter user =
        Ask(UserRequest(RequestType::User, UserFrequency::AfterEachPayroll, 3, "2024-06-03"_date));
    // After each payroll, the period is the accrual day alone, and three days after 3 June is the
    // 6th.
    EXPECT_EQ(PreferredDates(user), (Dates{"2024-06-03"_date, "2024-06-03"_date, "2024-06-06"_date}));
    // The request names an agency's template and frequency too, but its type is User, so that half
    // stays empty.
    EXPECT_EQ(RulesDates(user), Dates());
}

TEST_F(SampleRulesTest, ARequestThatCannotBeWrittenWholeIsNotSent) {
    // Both types depend on the user's fields, so a field that could not be written would give
    // dates for another schedule than the one meant.
    for (const RequestType type : {RequestType::User, RequestType::RulesAndUser}) {
        for (const char* refused :
             {"put_UserScheduleNum", "put_DateRollingPreference", "put_UserFrequency"}) {
            SCOPED_TRACE(refused);
            ComFaults faults;
            // The fault must be in place before UserRequest runs, because it strikes while the
            // request is being filled.
            faults.Fail(refused, E_ACCESSDENIED);
            const IPaymentPeriod2Adapter period =
                Ask(UserRequest(type, UserFrequency::Monthly, 10, "2024-05-20"_date), E_ACCESSDENIED);
            // The setters report nothing to the test. The failure shows when the request is to be
            // sent: GetPaymentPeriod returns the code of the refused property, and the component
            // is never asked.
            EXPECT_EQ(faults.CountOf("raw_GetPaymentPeriod"), 0);
            EXPECT_EQ(PreferredDates(period), Dates());
        }
    }
}

TEST_F(SampleRulesTest, AQuestionTheRulesCannotAnswerLeavesThePeriodEmpty) {
    // One reason for each request: a template that does not exist, a frequency that belongs to
    // another agency's template, and no accrual date.
    const IPaymentPeriodRequestAdapter requests[] = {
        RulesRequest("FED-999", "", "2024-06-07"_date),
        RulesRequest("FED-941", "CA-MONTHLY", "2024-06-07"_date),
        RulesRequest("FED-941", "", {}),
    };
    for (const IPaymentPeriodRequestAdapter& request : requests) {
        const IPaymentPeriod2Adapter period = Ask(request, E_INVALIDARG);
        EXPECT_EQ(RulesDates(period), Dates());
        // The reading with the time of day must be empty as well, not only the three dates.
        EXPECT_EQ(period.GetRulesDueDateDateTime(), 0U);
    }
    EXPECT_THAT(log.Texts(),
                testing::Each("Failed when calling raw_GetPaymentPeriod: \"The parameter is incorrect.\""));
}

TEST_F(SampleRulesTest, TheOtherWaysToAskGiveTheSameDates) {
    IPaymentRulesInfo4Adapter rules4;
    DateType32 due;
    // Gives the due date alone, without a period. The accrual date is one from the table above, so
    // both ways must lead to 20 June.
    EXPECT_EQ(rules4.GetPaymentDueDate(RulesRequest("FED-941", "FED-SEMIWEEKLY", "2024-06-14"_date), due),
              S_OK);
    EXPECT_EQ(due, "2024-06-20"_date);

    IRulesPaymentTemplateAdapter payment;
    // The adapter that is asked is a temporary and is gone after this line, while the template it
    // gave stays usable.
    EXPECT_EQ(IRulesInfoAdapter().GetPaymentTemplate("FED-941", payment), S_OK);
    IPaymentPeriodAdapter period;
    // This older period has a single set of dates, with no split between the agency's and the
    // user's. 15 September 2024 is a Sunday, so the payment is due on Monday the 16th.
    EXPECT_EQ(payment.GetPaymentPeriod(RulesRequest("FED-941", "FED-MONTHLY", "2024-08-05"_date), period),
              S_OK);
    EXPECT_EQ((Dates{period.GetFromAccrualDate(), period.GetToAccrualDate(), period.GetDueDate()}),
              (Dates{"2024-08-01"_date, "2024-08-31"_date, "2024-09-16"_date}));
    EXPECT_EQ(period.GetUIString(), "08/01/2024 - 08/31/2024");
}

TEST_F(SampleRulesTest, TemplatesServeTheirLawsWithTheirFrequenciesAndSubmitMethods) {
    std::vector<Util::TString> ids;
    EXPECT_EQ(rules.GetActivePaymentTemplateIDListFromLawIDs({"3"}, ids), S_OK);
    // The list already holds the answer for law 3, and this call adds to it instead of replacing
    // it. That is why three ids are expected below.
    EXPECT_EQ(rules.GetActivePaymentTemplateIDListFromLawIDs({"103", "7"}, ids), S_OK);
    EXPECT_THAT(ids, ElementsAre("FED-941", "CA-UI", "FED-940"));

    IRulesPaymentTemplateAdapter payment;
    ASSERT_EQ(rules.GetPaymentTemplate("FED-941", payment), S_OK);
    EXPECT_EQ(payment.GetAgencyID(), "IRS");
    EXPECT_EQ(payment.GetDefaultPaymentFrequencyID(), "FED-MONTHLY");
    std::vector<Util::TString> frequencies;
    EXPECT_EQ(payment.GetActivePaymentFrequencyIDList(frequencies), S_OK);
    EXPECT_THAT(frequencies, ElementsAre("FED-SEMIWEEKLY", "FED-MONTHLY", "FED-QUARTERLY"));
    std::vector<Util::TString> more;
    // Only frequencies that come round more often than the given one are listed: neither monthly
    // itself nor quarterly is among them.
    EXPECT_EQ(rules.GetMoreFrequentFrequencies("FED-941", "FED-MONTHLY", more), S_OK);
    EXPECT_THAT(more, ElementsAre("FED-SEMIWEEKLY"));

    IPaymentFrequencyAdapter semiweekly;
    EXPECT_EQ(payment.GetPaymentFrequency("FED-SEMIWEEKLY", semiweekly), S_OK);
    // These two flags stand behind rows of the table above: the first splits the period of 30
    // March to 2 April 2024 at the quarter's end, the second moves a due date on by a day when a
    // holiday lies in between.
    EXPECT_TRUE(semiweekly.GetDisallowQuarterCrossing());
    EXPECT_TRUE(semiweekly.GetAddHolidayAllowanceToDueDate());

    IPaymentRulesInfo3Adapter rules3;
    IRulesPaymentTemplate2Adapter unemployment;
    EXPECT_EQ(rules3.GetPaymentTemplate2("CA-UI", unemployment), S_OK);
    // The payment and its form name each other: CA-UI points to CA-DE9 here, and the next test
    // finds the way back from the form.
    EXPECT_TRUE(unemployment.GetMustSubmitWithForm());
    EXPECT_EQ(unemployment.GetFormSubmittedWith(), "CA-DE9");
    EXPECT_EQ(unemployment.GetDescription(), "CA Unemployment");
}

TEST_F(SampleRulesTest, FormsEnrolmentAndComplianceItemsComeWithTheRules) {
    IFormRulesInfo2Adapter forms;
    IRulesFormTemplate2Adapter contributions;
    // The form is looked up by its own id, "DE 9", which differs from the id of its template,
    // "CA-DE9".
    ASSERT_EQ(forms.GetFormTemplate2ByFormID("DE 9", contributions), S_OK);
    EXPECT_EQ(contributions.GetFormTemplateID(), "CA-DE9");
    EXPECT_TRUE(contributions.GetMustSubmitWithPayment());
    EXPECT_EQ(contributions.GetPaymentSubmittedWith(), "CA-UI");
    EXPECT_EQ(contributions.GetFormFilingFrequency().GetFormFrequencyID(), "QUARTERLY");
    IFormTemplateGroupAdapter group;
    EXPECT_EQ(contributions.GetFormTemplateGroup(group), S_OK);
    EXPECT_EQ(group.GetShortDescription(), "California quarterly");

    IEnrollmentGroupAdapter enrolment;
    ASSERT_EQ(rules.GetEnrollmentGroupFromPaymentTemplate("FED-941", "EFE-EPAY", enrolment), S_OK);
    EXPECT_EQ(enrolment.GetEnrollmentGroupID(), "EFTPS");
    EXPECT_TRUE(enrolment.GetEnrollmentRequired());
    ICredentialDataAdapter form;
    EXPECT_EQ(enrolment.GetCredentialData(form), S_OK);
    EXPECT_EQ(form.GetLogin().GetTitleLabel(), "Your e-payment PIN");
    IAgencyAdapter agency;
    EXPECT_EQ(enrolment.GetRelatedAgency(agency), S_OK);
    EXPECT_EQ(agency.GetName(), "Internal Revenue Service");
    // A check needs no enrolment.
    IEnrollmentGroupAdapter none;
    // The call succeeds although there is no group to give, so the result code alone does not
    // tell. A caller has to look at the adapter's pointer, which stays null.
    EXPECT_EQ(rules.GetEnrollmentGroupFromPaymentTemplate("FED-941", "CHECK", none), S_OK);
    EXPECT_FALSE(none.GetIEnrollmentGroupPtr());

    IComplianceItemAdapter participation(standin::ComplianceItems().front());
    EXPECT_EQ(participation.GetItemName(), "ParticipationStatus");
    EXPECT_EQ(participation.GetItemType(), FileAndPayComplianceItemType::Choice);
    std::int32_t choices = 0;
    EXPECT_EQ(participation.GetListDataCount(choices), S_OK);
    // The count includes choices that are obsolete, as the one at index 2 is. A caller that offers
    // the choices has to look at GetIsObsolete.
    EXPECT_EQ(choices, 3);
    IComplianceItemListDataAdapter pending;
    EXPECT_EQ(participation.GetListDataAtIndex(2, pending), S_OK);
    EXPECT_EQ(pending.GetItemValue(), "PENDING");
    EXPECT_TRUE(pending.GetIsObsolete());
    // Indexes run from 0, so with three choices 2 is the last, and the count itself is already
    // refused.
    EXPECT_EQ(participation.GetListDataAtIndex(3, pending), E_INVALIDARG);
}

// A property is read from the key of its name, so a key that nothing reads is a mistake: it fails the load
// rather than leave a property at its default.
TEST(SampleRulesReadingTest, AKeyThatNothingReadsOrAValueOfAnotherTypeFailsTheLoad) {
    // Shows first that rules this small are accepted. The failures below therefore come from the
    // faulty key and not from all the sections that are left out.
    EXPECT_NO_THROW(standin::ReadRules("VersionNumber = \"1\"\n[agencies.IRS]\nName = \"Internal Revenue\""));
    struct Fault {
        const char* rules;
        const char* key;
    };
    // The expected key is the whole path from the top, with dots between tables and an index for
    // an element of an array, such as frequencies[0]. The last two cases name the same path: a
    // period with a misspelt value and a period that is not there at all both fail.
    const Fault faults[] = {
        {"VersionNumbr = \"1\"", "VersionNumbr"},
        {"[agencies.IRS]\nName = \"Internal Revenue\"\nPhone = \"1\"", "agencies.IRS.Phone"},
        // The component gives it.
        {"[agencies.IRS]\nIsValid = false", "agencies.IRS.IsValid"},
        {"[payment-templates.T]\nnumber = 1\n[[payment-templates.T.frequencies]]\nperiod = \"monthly\"\n"
         "DisallowYearCrosing = true",
         "payment-templates.T.frequencies[0].DisallowYearCrosing"},
        {"[form-templates.F.FormInfo]\nFormId = \"941\"", "form-templates.F.FormInfo.FormId"},
        {"[holiday-groups]\nFED = [{ name = \"New Year's Day\", month = 1, day = 1, kept-on-monday = true }]",
         "holiday-groups.FED[0].kept-on-monday"},
        {"[holiday-groups]\nCA = [{ name = \"Day after\", after = \"Thanksgiving\" }]",
         "holiday-groups.CA[0].after"},
        {"[jurisdictions.CA]\nStateID = 6", "jurisdictions.CA.StateID"},
        {"[[compliance.items]]\nItemType = \"Pick\"", "compliance.items[0].ItemType"},
        {"[payment-templates.T]\n[[payment-templates.T.frequencies]]\nperiod = \"montly\"",
         "payment-templates.T.frequencies[0].period"},
        {"[payment-templates.T]\n[[payment-templates.T.frequencies]]",
         "payment-templates.T.frequencies[0].period"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.rules);
        // Written out with try and catch because the text of the error is checked, not only its
        // type. An exception of a type not derived from std::logic_error is not caught here and
        // fails the test.
        try {
            standin::ReadRules(fault.rules);
            ADD_FAILURE() << "The rules were read.";
        } catch (const std::logic_error& error) {
            // The quote and space before the key and the space after it mark where the path begins
            // and ends. A message that gave only "IsValid", or a longer path that merely contains
            // the key, would not match.
            EXPECT_THAT(error.what(), HasSubstr(std::string("' ") + fault.key + " "));
        }
    }
}

}  // namespace
