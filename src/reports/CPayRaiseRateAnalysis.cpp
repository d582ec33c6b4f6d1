/*
 * Works out, for each pay item of an employee, the rate that held before each line and the change
 * from it. Salaries are first annualised per paycheck, with a frequency derived from the period's
 * dates; equal lines are then merged and sorted, and GetBestNextRate walks the result. During that
 * walk lines are known by their position, so none may be added, removed or moved. The SetAs
 * methods write the outcome to m_results by targetId, and most of them also note the paycheck in
 * m_includeTxn.
 */
#include "reports/PayChangeRates.h"

#include <tamsel/reports/CPayRaiseCalcHelper.h>

#include <velquin/company/CCPayItem.h>

#include <algorithm>
#include <ranges>

// The rate analysis of the pay change report. Salaries are compared as a year's salary of the whole
// paycheck; lines of one paycheck at one rate are one line; where pay periods overlap, the rate closest to
// the neighbouring confirmed one is taken and the others are anomalies.

namespace {

using namespace PayPeriods;

/// A daily rate is paid on working days.
constexpr std::int64_t kWorkingDaysInYear = 260;
/// The last day of a period of fifteen days, after its first.
constexpr std::int32_t kHalfMonthLastDay = 14;
constexpr int kNone = -1;

constexpr const char* kBaselineComment = "(-) Baseline rate for payroll item";
constexpr const char* kAnomalyComment = "(NA) Multiple rates within this period";
constexpr const char* kUndefinedComment = "(NA) Undefined frequency - Annual rate unavailable";

bool IsSalary(std::int32_t item) {
    return item < PayChkDetails::kPercentageItems && CPayItem(item).GetPayItemType() == PayItemType::Salary;
}

// Gives the last day of a period that starts at begin: March 1 stepped two weeks is March 15, and
// the day before it is March 14.
DateType32 DayBeforeNext(DateType32 begin, void (*step)(DateType32*), int times = 1) {
    for (int count = 0; count < times; ++count) step(&begin);
    DecDate(&begin);
    return begin;
}

bool IsUncertain(std::int32_t frequency) { return frequency == kBiWeekly || frequency == kUndefined; }

/// A baseline has no rate before it; of an anomaly, or of a salary of no frequency, the rates cannot be told.
void LeaveUncompared(PayChkDetails& line, RateState state, const char* comment) {
    line.previousRate = line.payChange = BalType();
    line.previousRateState = line.payChangeState = state;
    // Both are true for a baseline, which so counts as a known rate and as a change, and false for
    // NotAvailable.
    line.isRateChange = line.isRateKnown = state == RateState::None;
    line.comment = comment;
}

}  // namespace

void CPayRaiseCalcHelper::CalculateSalaryAnnualRate(ItemLines& items) {
    std::vector<std::int32_t> salaries;
    for (const auto& [item, lines] : items)
        if (IsSalary(item)) salaries.push_back(item);

    PaycheckSalaries paychecks;
    // The lines are copied, so the sums below still come from the stored rates while the lines in
    // items are overwritten or erased.
    for (const std::int32_t item : salaries)
        for (const PayChkDetails& line : items[item])
            paychecks.try_emplace(line.txnId, PaycheckSalary{kUndefined, {}})
                .first->second.lines.push_back(line);
    if (paychecks.empty()) return;

    for (auto& [paycheck, salary] : paychecks) {
        bool uncertain = false;
        const PayChkDetails& first = salary.lines.front();
        salary.frequency = DeterminePaySchedule(first.periodBegin, first.periodEnd, uncertain);
        // Paychecks further on are not determined yet, and whatever this pass gives them is
        // replaced on their own turn.
        if (uncertain && IsUncertain(salary.frequency) && paychecks.size() >= 2)
            CheckPrevOrNextPaychkForPaySch(paychecks);
    }

    for (const auto& [paycheck, salary] : paychecks) {
        BalType sum;
        for (const PayChkDetails& line : salary.lines) BalAddPtr(&sum, line.rate);
        if (!IsPresent(sum)) continue;
        // Daily salary rates of 100 and 20 on one paycheck add up to 120, and 120 times 260 gives
        // 31200, which each of its salary lines then gets as its rate.
        const BalType annualRate = CalculateAnnualSalaryRate(sum, salary.frequency);
        for (const std::int32_t item : salaries) {
            Lines& lines = items[item];
            for (auto line = lines.begin(); line != lines.end();) {
                if (line->txnId != paycheck) {
                    ++line;
                } else if (IsPresent(annualRate)) {
                    line++->rate = annualRate;
                } else {
                    // Without a yearly rate the line is recorded now and taken out, so it is not
                    // compared with annual figures.
                    SetAsUndefinedFrequency(*line);
                    line = lines.erase(line);
                }
            }
        }
    }
}

BalType CPayRaiseCalcHelper::CalculateAnnualSalaryRate(const BalType& rate, std::int32_t frequency) {
    BalType factor;
    switch (frequency) {
        case kAnnual:
        case kQuarterly:
        case kMonthly:
        case kSemiMonthly:
        case kBiWeekly:
        case kWeekly: factor = BalCreate(frequency); break;
        case kDaily: factor = BalCreate(kWorkingDaysInYear); break;
        // The unset factor tells the caller that the frequency is undefined.
        default: return factor;
    }
    return BalRound(BalMultiply(rate, factor));
}

// Sets uncertain but does not clear it, so the caller must start it at false.
std::int32_t CPayRaiseCalcHelper::DeterminePaySchedule(DateType32 begin, DateType32 end,
                                                       bool& uncertain) const {
    if (begin == end) return kDaily;
    if (DayBeforeNext(begin, SameDayNextWeek) == end) return kWeekly;
    if (DayBeforeNext(begin, SameDayNextMonth) == end) return kMonthly;
    if (DayBeforeNext(begin, SameDayNextQuarter) == end) return kQuarterly;
    if (DayBeforeNext(begin, SameDayNextYear) == end) return kAnnual;
    if (DayBeforeNext(begin, SameDayNextWeek, 2) == end) {
        // Fourteen days can be two weeks or half of February, as with February 15 to 28. A
        // semi-monthly schedule whose period ends on a 28th decides for half a month.
        if (DeterminePayScheduleFromDB(begin, end, kSemiMonthly)) return kSemiMonthly;
        uncertain = true;
        return kBiWeekly;
    }
    // Half a month is fifteen days, or a period that ends where a semi-monthly schedule's periods end.
    if (Date2JDate(end) - Date2JDate(begin) == kHalfMonthLastDay ||
        DeterminePayScheduleFromDB(begin, end, kSemiMonthly))
        return kSemiMonthly;
    uncertain = true;
    return kUndefined;
}

bool CPayRaiseCalcHelper::DeterminePayScheduleFromDB(DateType32 begin, DateType32 end,
                                                     std::int32_t frequency) const {
    const auto schedules = m_paySchedules.find(frequency);
    if (frequency != kSemiMonthly || schedules == m_paySchedules.end()) return false;
    // The day before the start is where the period before it ended. For the 16th to the 31st, a
    // schedule ending on the 15th therefore matches as well as one ending on the 31st.
    const int dayBeforeBegin = DateSub(begin, 1).GetDay();
    return std::ranges::any_of(schedules->second, [&](const ScheduleRow& schedule) {
        const int day = schedule.periodEnd.GetDay();
        return day == end.GetDay() || day == dayBeforeBegin;
    });
}

// A paycheck of two weeks, or of no frequency, is taken for half a month next to one that is.
void CPayRaiseCalcHelper::CheckPrevOrNextPaychkForPaySch(PaycheckSalaries& paychecks) {
    if (paychecks.size() < 2) return;
    for (auto paycheck = paychecks.begin(); paycheck != paychecks.end(); ++paycheck) {
        if (!IsUncertain(paycheck->second.frequency)) continue;
        // Only the first paycheck looks ahead. Looking back lets one semi-monthly paycheck settle
        // a whole run: semi-monthly, biweekly, undefined becomes semi-monthly throughout.
        const auto neighbour = paycheck == paychecks.begin() ? std::next(paycheck) : std::prev(paycheck);
        if (neighbour->second.frequency == kSemiMonthly) paycheck->second.frequency = kSemiMonthly;
    }
}

void CPayRaiseCalcHelper::RemoveDuplicatePayItem(ItemLines& items) {
    for (auto& [item, lines] : items) {
        if (lines.empty()) continue;
        Lines sorted = lines;
        // Sorting by paycheck and rate puts equal lines side by side, so comparing with the last
        // merged line is enough. Rates of 20, 20 and 25 with amounts 100, 50 and 30 on one
        // paycheck become 20 with 150 and 25 with 30. The merged line keeps the targetId of its
        // first.
        std::ranges::stable_sort(sorted, [](const PayChkDetails& left, const PayChkDetails& right) {
            return left.txnId != right.txnId ? left.txnId < right.txnId : left.rate < right.rate;
        });
        Lines merged{sorted.front()};
        for (auto line = std::next(sorted.begin()); line != sorted.end(); ++line) {
            if (line->txnId == merged.back().txnId && line->rate == merged.back().rate)
                BalAddPtr(&merged.back().amount, line->amount);
            else
                merged.push_back(*line);
        }
        // Puts the lines in order of time, which isAnomalyPayChecks needs to detect an overlap.
        std::ranges::stable_sort(merged, {}, [](const PayChkDetails& line) {
            return std::tuple(line.periodBegin.Packed(), line.periodEnd.Packed(), line.checkDate.Packed());
        });
        lines = std::move(merged);
    }
}

// Expects the period that starts first as earlier. January 1 to 15 does not overlap January 16 to
// 31, but it does overlap January 15 to 31, and equal periods overlap too.
bool CPayRaiseCalcHelper::isAnomalyPayChecks(PayChkDetails earlier, PayChkDetails later) {
    if (earlier.periodBegin > later.periodBegin) return false;
    return !(earlier.periodEnd < later.periodEnd && earlier.periodEnd < later.periodBegin);
}

// Marks each loser as an anomaly and leaves the winner unmarked, so the caller must confirm it.
// Against a reference of 20, the rates 18, 22 and 25 are 2, 2 and 5 away: 22 beats 18 on the tie,
// and 25 loses. The group must not be empty.
int CPayRaiseCalcHelper::Choose(Lines& lines, const std::vector<int>& group, const BalType& reference) {
    const auto distance = [&](int position) { return BalAbs(BalSubtract(lines[position].rate, reference)); };
    int candidate = group.front();
    for (auto member = std::next(group.begin()); member != group.end(); ++member) {
        const BalType candidateDistance = distance(candidate);
        const BalType memberDistance = distance(*member);
        // Ties go to the higher rate.
        const bool isCloser =
            candidateDistance > memberDistance ||
            (candidateDistance == memberDistance && lines[*member].rate > lines[candidate].rate);
        SetAsAnomalyPayCheck(lines, isCloser ? std::exchange(candidate, *member) : *member);
    }
    return candidate;
}

// Goes forward in time: the line chosen in one group is the reference for the next, and the last
// one is returned as the new confirmed line.
int CPayRaiseCalcHelper::SolveAnomaliesUsingPrevRate(Lines& lines, const Groups& groups, int previous) {
    for (const auto& [anchor, group] : groups) {
        const BalType reference = lines[previous].rate;
        const int chosen = Choose(lines, group, reference);
        SetAsValidPayCheck(lines, chosen, reference);
        previous = chosen;
    }
    return previous;
}

// Goes backward from next, choosing in each group the rate closest to the line confirmed after it.
// A line can be compared only once the one before it is chosen, so confirming trails one step
// behind. The earliest choice is compared with previous, or becomes the baseline when there is
// none.
int CPayRaiseCalcHelper::SolveAnomaliesUsingNextRate(Lines& lines, const Groups& groups, int next,
                                                     int previous) {
    const auto confirm = [&](int position) {
        if (previous == kNone)
            SetAsFirstPayCheck(lines, position);
        else
            SetAsValidPayCheck(lines, position, lines[previous].rate);
    };
    if (groups.empty()) {
        confirm(next);
        return kNone;
    }
    int later = next;
    std::for_each(groups.rbegin(), groups.rend(), [&](const auto& entry) {
        const int chosen = Choose(lines, entry.second, lines[later].rate);
        SetAsValidPayCheck(lines, later, lines[chosen].rate);
        later = chosen;
    });
    confirm(later);
    return later;
}

// Serves a list in which no line stands clear of the others, so there is no reference to start
// from. The highest rate of the first group becomes the baseline; on equal rates the earlier line
// stays.
void CPayRaiseCalcHelper::SolveAllAnomaliesCase(Lines& lines, Groups& groups) {
    if (groups.empty()) return;
    const auto first = groups.begin();
    int highest = first->second.front();
    for (auto member = std::next(first->second.begin()); member != first->second.end(); ++member)
        SetAsAnomalyPayCheck(
            lines, lines[*member].rate > lines[highest].rate ? std::exchange(highest, *member) : *member);
    SetAsFirstPayCheck(lines, highest);
    groups.erase(first);
    SolveAnomaliesUsingPrevRate(lines, groups, highest);
}

// An anchor that overlaps nothing is confirmed at once; overlapping lines wait in groups for a
// clear line, or are settled from the previous rate, if there is one, when another group begins.
// Take January 1 to 15 at 20, January 16 to 31 at 21 and at 30, then February 1 to 15 at 22. The
// 20 is the baseline; 21 is closer to 22 and is a 5 percent raise; 30 is an anomaly; 22 is
// compared with 21.
void CPayRaiseCalcHelper::GetBestNextRate(Lines& lines) {
    const int count = static_cast<int>(lines.size());
    int anchor = 0;
    int previous = kNone;
    Groups groups;
    std::set<int> overlapping;
    for (int probe = 1; probe < count; ++probe) {
        if (isAnomalyPayChecks(lines[anchor], lines[probe])) {
            if (previous != kNone && !groups.empty() && !groups.contains(anchor)) {
                previous = SolveAnomaliesUsingPrevRate(lines, groups, previous);
                groups.clear();
            }
            overlapping.insert({anchor, probe});
            groups.try_emplace(anchor, std::vector{anchor}).first->second.push_back(probe);
        } else if (overlapping.contains(anchor)) {
            // The group is complete but stays pending, as the line after it may turn out to be
            // clear and serve as its reference.
            anchor = probe;
        } else {
            SolveAnomaliesUsingNextRate(lines, groups, anchor, previous);
            groups.clear();
            previous = anchor;
            anchor = anchor + 1;
        }
    }
    if (!overlapping.contains(anchor))
        SolveAnomaliesUsingNextRate(lines, groups, anchor, previous);
    else if (previous == kNone)
        SolveAllAnomaliesCase(lines, groups);
    else
        SolveAnomaliesUsingPrevRate(lines, groups, previous);
}

void CPayRaiseCalcHelper::SetAsFirstPayCheck(Lines& lines, int position) {
    PayChkDetails& line = lines[position];
    LeaveUncompared(line, RateState::None, kBaselineComment);
    m_includeTxn[line.txnId] = true;
    m_results[line.targetId] = line;
}

void CPayRaiseCalcHelper::SetAsValidPayCheck(Lines& lines, int position, const BalType& previousRate) {
    PayChkDetails& line = lines[position];
    line.previousRate = previousRate;
    line.previousRateState = line.payChangeState = RateState::Present;
    const BalType difference = BalSubtract(line.rate, previousRate);
    // A rate going from 20 to 25 changes by 5 / 20 * 100 = 25 percent, while a percentage going
    // from 5 to 6 changes by 1 point. With no previous rate nothing is divided, and the line
    // counts as unchanged.
    if (!IsPresent(previousRate))
        line.payChange = BalType();
    else if (line.rate.IsPercentage())
        line.payChange = difference;
    else
        line.payChange = BalMultiply(BalDivide(difference, previousRate), BalCreate(100));
    line.isRateChange = line.payChange != BalType();
    line.isRateKnown = true;
    // One changed line is enough to flag the paycheck, and an unchanged line does not reset the
    // flag.
    bool& included = m_includeTxn.try_emplace(line.txnId, false).first->second;
    included = included || line.isRateChange;
    m_results[line.targetId] = line;
}

void CPayRaiseCalcHelper::SetAsAnomalyPayCheck(Lines& lines, int position) {
    PayChkDetails& line = lines[position];
    LeaveUncompared(line, RateState::NotAvailable, kAnomalyComment);
    m_includeTxn.try_emplace(line.txnId, false);
    m_results[line.targetId] = line;
}

// Makes no entry in m_includeTxn, so the paycheck gets one only through its other lines.
void CPayRaiseCalcHelper::SetAsUndefinedFrequency(PayChkDetails& line) {
    LeaveUncompared(line, RateState::NotAvailable, kUndefinedComment);
    m_results[line.targetId] = line;
}
