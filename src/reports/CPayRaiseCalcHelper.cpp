/*
 * Gathers paycheck lines and runs them, one employee at a time, through the steps that work out
 * previous rates. Begin and End count the open reports and keep one shared helper alive between
 * them; GeneratePayChangeReportData refills that helper, and RowOf reads its rows. The queries
 * build on each other: the employees with a paycheck in the range, the items of the compared
 * types, then the lines of those employees for those items. A refill discards the rows of the run
 * before, so reports open at the same time share the latest result.
 */
#include "reports/PayChangeLog.h"
#include "reports/PayChangeRates.h"

#include <tamsel/reports/CPayRaiseCalcHelper.h>

#include <velquin/company/CCPayItem.h>
#include <velquin/company/DQEWrapper.h>
#include <velquin/reports/ReportDef.h>

#include <algorithm>
#include <set>

// The data of the pay change report: the queries, and the pipeline that hands each employee's lines to the
// rate analysis.

namespace {

using PayChange::kLog;
using PayChange::kNoCalculator;

// The payroll item types of earnings whose rates the report compares.
constexpr PayItemType kComparedTypes[] = {PayItemType::Salary, PayItemType::Hourly, PayItemType::Commission,
                                          PayItemType::Bonus};
/// A pay period is at most a month long, a quarter or a year.
constexpr std::int32_t kLongestMonthlyPeriod = 32;

using DQE::SelectOp;

/// "(a, b, c)", or "()".
template <class Numbers>
std::string ParenthesisedList(const Numbers& numbers) {
    std::string list = "(";
    for (const auto number : numbers) list += std::to_string(static_cast<std::int64_t>(number)) + ", ";
    // The numbers 3 and 5 give "(3, 5, ", and cutting two characters leaves "(3, 5" for the
    // closing bracket. An empty list is still "(", too short to cut.
    if (list.size() > 1) list.resize(list.size() - 2);
    return list + ")";
}

}  // namespace

std::unique_ptr<CPayRaiseCalcHelper> CPayRaiseCalcHelper::s_pPayRaiseCalcHelper;
std::int32_t CPayRaiseCalcHelper::s_numberOfPayRaiseReports = 0;

bool CPayRaiseCalcHelper::IsPayRaiseReport(const ReportDefTag* definition) {
    return definition && definition->type == ReportType::PayChange;
}

// Each Begin needs one End with the same kind of definition. With two reports open the count is 2,
// and the first End leaves the helper in place for the other.
void CPayRaiseCalcHelper::Begin(const ReportDefTag* definition) {
    if (!IsPayRaiseReport(definition)) return;
    if (s_numberOfPayRaiseReports == 0) s_pPayRaiseCalcHelper = std::make_unique<CPayRaiseCalcHelper>();
    ++s_numberOfPayRaiseReports;
}

void CPayRaiseCalcHelper::End(const ReportDefTag* definition) {
    if (!IsPayRaiseReport(definition) || s_numberOfPayRaiseReports == 0) return;
    if (--s_numberOfPayRaiseReports == 0) s_pPayRaiseCalcHelper.reset();
}

bool CPayRaiseCalcHelper::GeneratePayChangeReportData(DateType32 start, DateType32 end) {
    CPayRaiseCalcHelper* calculator = s_pPayRaiseCalcHelper.get();
    if (!calculator) {
        Util::Log(kLog)(kNoCalculator);
        return false;
    }
    calculator->m_firstLineOfTxn.clear();
    calculator->m_results.clear();
    calculator->m_includeTxn.clear();
    calculator->m_fromDate = start;
    calculator->m_toDate = end;
    // The dates must be set before this call, as the employee query reads them.
    calculator->Initialize();
    for (const std::uint32_t employee : calculator->m_employeeIds)
        calculator->LoadEmployeePaycheckData(static_cast<std::int32_t>(employee));
    // Every line of an employee was compared, so that a raise on the first paycheck of the range is measured
    // against the rate before it. Only the range's own paychecks are reported.
    if (!start.IsZero()) {
        // The first pass also notes which paychecks keep a row, and the second cuts m_includeTxn
        // down to those, so it holds no paycheck without one.
        std::set<std::uint32_t> reported;
        std::erase_if(calculator->m_results, [&](const auto& row) {
            const DateType32 date = row.second.checkDate;
            if (date < start || end < date) return true;
            reported.insert(row.second.txnId);
            return false;
        });
        std::erase_if(calculator->m_includeTxn,
                      [&](const auto& paycheck) { return !reported.contains(paycheck.first); });
    }
    return true;
}

void CPayRaiseCalcHelper::Initialize() {
    GetAllEmployeeIDForPayChange();
    GetPayrollItemIdsList();
    GetPayScheduleList();
}

void CPayRaiseCalcHelper::GetAllEmployeeIDForPayChange() {
    m_employeeIds.clear();
    DQEWrapper query;
    query.SetTrans(DQE::Table::Paychecks);
    query.SetSelect(DQE::Paycheck::kEmployee);
    if (!m_fromDate.IsZero()) {
        query.SetStatement(query.SetStatement(DQE::Paycheck::kDate, SelectOp::AtLeast, m_fromDate),
                           DQE::JoinOp::And,
                           query.SetStatement(DQE::Paycheck::kDate, SelectOp::AtMost, m_toDate));
    }
    if (query.DoQuery().Failed()) return Util::Log(kLog)("DQE query failed in GetAllEmployeeIDForPayChange");
    for (const DQE::IDBResultSetRow& row : query.Rows()) m_employeeIds.insert(row.GetTransPtrType(0));
}

void CPayRaiseCalcHelper::GetPayrollItemIdsList() {
    m_payItemIdList = "";
    DQEWrapper query;
    query.SetTrans(DQE::Table::PayrollItems);
    query.SetSelect(DQE::PayrollItem::kId);
    query.SetStatement(DQE::PayrollItem::kType, SelectOp::In, ParenthesisedList(kComparedTypes).c_str());
    if (query.DoQuery().Failed()) return;
    std::vector<std::int32_t> items;
    for (const DQE::IDBResultSetRow& row : query.Rows()) items.push_back(row.GetInt(0));
    m_payItemIdList = ParenthesisedList(items);
}

void CPayRaiseCalcHelper::GetPayScheduleList() {
    m_paySchedules.clear();
    DQEWrapper query;
    query.SetTrans(DQE::Table::PaySchedules);
    query.SetSelect(DQE::PaySchedule::kId);
    query.SetSelect(DQE::PaySchedule::kFrequency);
    query.SetSelect(DQE::PaySchedule::kPeriodEnd);
    query.SetStatement(DQE::PaySchedule::kIsHidden, SelectOp::Equal, std::int64_t{false});
    if (query.DoQuery().Failed()) return Util::Log(kLog)("DQE query failed in GetPayScheduleList");
    for (const DQE::IDBResultSetRow& row : query.Rows()) {
        const ScheduleRow schedule{row.GetInt(0), row.GetSmallInt(1), row.GetDateType(2)};
        // The remaining frequencies are told from the dates of a period alone, so their schedules
        // are not kept.
        if (schedule.frequency == PayPeriods::kSemiMonthly || schedule.frequency == PayPeriods::kBiWeekly)
            m_paySchedules[schedule.frequency].push_back(schedule);
    }
}

// The order matters. Annualising gives the salary lines of a paycheck one rate, which lets the
// next step merge them within an item; that step also sorts by pay period, and the comparison
// relies on this order.
void CPayRaiseCalcHelper::LoadEmployeePaycheckData(std::int32_t employee) {
    ItemLines items;
    if (!LoadPayChkDataFromDB(items, employee)) return;
    CalculateSalaryAnnualRate(items);
    RemoveDuplicatePayItem(items);
    CalculatePreviousRate(items);
}

bool CPayRaiseCalcHelper::LoadPayChkDataFromDB(ItemLines& items, std::int32_t employee) {
    using namespace DQE::PaycheckLine;
    DQEWrapper query;
    query.SetTrans(DQE::Table::PaycheckLines);
    query.SetTrans(DQE::Table::Paychecks);
    for (const DQE::FieldId field :
         {kTransactionId, kTargetId, DQE::Paycheck::kDate, kPayrollItem, kRate, DQE::Paycheck::kPeriodBegin,
          DQE::Paycheck::kPeriodEnd, kPercentageRate, kAmount})
        query.SetSelect(field);
    query.SetStatement(kEmployee, SelectOp::Equal, std::int64_t{employee});
    query.SetStatement(kPayrollItem, SelectOp::In, m_payItemIdList.c_str());
    query.SetStatement(kTransactionId, SelectOp::Equal, DQE::Paycheck::kTransactionId);
    for (const DQE::FieldId field :
         {DQE::Paycheck::kPeriodBegin, DQE::Paycheck::kPeriodEnd, DQE::Line::kDate})
        query.SetSorting(field, DQE::SortDir::Ascending);
    if (query.DoQuery().Failed()) {
        Util::Log(kLog)("Unable to load paycheck data in LoadPayChkDataFromDB");
        return false;
    }

    for (const DQE::IDBResultSetRow& row : query.Rows()) {
        // The column numbers follow the order of the fields selected above, so 7 is the percentage
        // rate and 8 the amount.
        PayChkDetails line;
        line.txnId = row.GetTransPtrType(0);
        line.targetId = row.GetTransPtrType(1);
        line.checkDate = row.GetDateType(2);
        line.payItemId = row.GetInt(3);
        line.rate = row.GetAmount(4);
        line.periodBegin = row.GetDateType(5);
        line.periodEnd = row.GetDateType(6);
        line.amount = row.GetAmount(8);
        // A line can carry a percentage in place of a rate in money. The offset puts such lines in
        // a list of their own, so 5 percent is not compared with a rate of 5.
        if (!IsPresent(line.rate)) {
            if (const BalType percentage = row.GetAmount(7); IsPresent(percentage)) {
                line.rate = percentage.AsPercentage();
                line.payItemId += PayChkDetails::kPercentageItems;
            }
        }
        if (IsPresent(line.rate) && IsValidPayPeriodDate(line.periodBegin, line.periodEnd))
            items[line.payItemId].push_back(line);
    }
    return true;
}

// Accepts a period whose end is at most 32 days after its start, or one of exactly a quarter or a
// year. January 1 to March 31 passes, since the same day next quarter is April 1 and the day
// before it is the end; January 1 to February 28 spans 58 days and fails.
bool CPayRaiseCalcHelper::IsValidPayPeriodDate(DateType32 begin, DateType32 end) {
    const auto endsBefore = [begin, end](void (*step)(DateType32*)) {
        DateType32 next = begin;
        step(&next);
        DecDate(&next);
        return next == end;
    };
    return Date2JDate(end) - Date2JDate(begin) <= kLongestMonthlyPeriod || endsBefore(SameDayNextQuarter) ||
           endsBefore(SameDayNextYear);
}

void CPayRaiseCalcHelper::CalculatePreviousRate(const ItemLines& items) {
    for (const auto& [item, lines] : items) {
        // An item can have lost all its lines to an undefined frequency, and GetBestNextRate needs
        // at least one.
        if (lines.empty()) continue;
        // The analysis writes to its lines, so it gets a copy; what it finds is kept in m_results.
        Lines working = lines;
        GetBestNextRate(working);
    }
}

// The pointer is good until the last End or the next GeneratePayChangeReportData, which clears the
// rows. Null means that no report is open or that the line has no row, as when it was merged into
// another.
const PayChkDetails* CPayRaiseCalcHelper::RowOf(std::uint32_t line) {
    if (!s_pPayRaiseCalcHelper) return nullptr;
    const std::map<std::uint32_t, PayChkDetails>& rows = s_pPayRaiseCalcHelper->m_results;
    const auto row = rows.find(line);
    return row == rows.end() ? nullptr : &row->second;
}
