#include "reports/StateCodes.h"

#include <tamsel/reports/StateRetirementCalcHelper.h>

#include <velquin/company/DQEWrapper.h>

namespace {

constexpr Util::LogChannel kLog{"StateRetirementCalcHelper", Util::LogLevel::Warning,
                                Util::LogEvent::General};

using DQE::SelectOp;
using enum DQE::JoinOp;

}  // namespace

bool StateRetirementCalcHelper::GenerateStateRetirementData(DateType32 from, DateType32 to,
                                                            ReportType report) {
    LoadStateCodes(report);
    if (m_stateCodes.empty()) return false;
    m_totals.clear();
    m_textsByKey.clear();
    m_lines.clear();
    m_from = from;
    m_to = to;

    GetAllActiveEmployeeID();
    GetAllActiveEmployeeName();
    FindStatePayrollItems(report);
    if (!m_foundPayItem) return false;
    for (const RecordNumber employee : m_employees) LoadPayChkDataFromDB(employee);
    return true;
}

void StateRetirementCalcHelper::LoadStateCodes(ReportType report) {
    const std::vector<const char*> codes = StateCodesOf(report);
    m_stateCodes = {codes.begin(), codes.end()};
}

// Every employee, despite the name: one who has left, and has been made inactive since, still contributed in
// the periods he worked.
void StateRetirementCalcHelper::GetAllActiveEmployeeID() {
    m_employees.clear();
    DQEWrapper query;
    query.SetTrans(DQE::Table::Employees);
    query.SetSelect(DQE::Employee::kId);
    if (query.DoQuery().Failed()) return Util::Log(kLog)("DQE query failed in GetAllActiveEmployeeID");
    for (const DQE::IDBResultSetRow& row : query.Rows()) m_employees.insert(row.GetInt(0));
}

void StateRetirementCalcHelper::GetAllActiveEmployeeName() {
    m_employeeTexts.clear();
    DQEWrapper query;
    query.SetTrans(DQE::Table::Employees);
    for (const DQE::FieldId field : {DQE::Employee::kId, DQE::Employee::kLastName, DQE::Employee::kFirstName,
                                     DQE::Employee::kAccountNumber})
        query.SetSelect(field);
    if (query.DoQuery().Failed()) return Util::Log(kLog)("DQE query failed in GetAllActiveEmployeeName");
    for (const DQE::IDBResultSetRow& row : query.Rows())
        m_employeeTexts[row.GetInt(0)] = {row.GetString(2), row.GetString(1), row.GetString(3)};
}

// A state may know its programme by two codes, and a company may have replaced the item of a code by a new
// one: every item of every code counts, hidden or not, since the old one still carries what was saved on it.
void StateRetirementCalcHelper::FindStatePayrollItems(ReportType report) {
    m_foundPayItem = false;
    LoadStateCodes(report);
    m_payItems.clear();
    for (const Util::TString& code : m_stateCodes) {
        DQEWrapper query;
        query.SetTrans(DQE::Table::PayrollItems);
        query.SetSelect(DQE::PayrollItem::kId);
        query.SetStatement(DQE::ListElement::kStateCode, SelectOp::EqualIgnoringCase, code);
        if (query.DoQuery().Failed() || !query.First()) continue;
        m_foundPayItem = true;
        for (const DQE::IDBResultSetRow& row : query.Rows()) m_payItems.insert(row.GetInt(0));
    }
}

void StateRetirementCalcHelper::LoadPayChkDataFromDB(RecordNumber employee) {
    using namespace DQE::PaycheckLine;
    DQEWrapper query;
    query.SetTrans(DQE::Table::PaycheckLines);
    query.SetTrans(DQE::Table::Paychecks);
    for (const DQE::FieldId field :
         {kTransactionId, kTargetId, DQE::Paycheck::kDate, kPayrollItem, kRate, kPercentageRate, kAmount})
        query.SetSelect(field);

    std::optional<DQE::Statement> items;
    for (const RecordNumber item : m_payItems) {
        const DQE::Statement equal = query.SetStatement(kPayrollItem, SelectOp::Equal, std::int64_t{item});
        items = items ? query.SetStatement(*items, Or, equal) : equal;
    }
    query.SetStatement(kEmployee, SelectOp::Equal, std::int64_t{employee});
    query.SetStatement(kTransactionId, SelectOp::Equal, DQE::Paycheck::kTransactionId);
    // A line counts in the range of its date, whatever period its paycheck pays, so that the reports of
    // consecutive ranges add up to the report of them all. Without a first day, the lines of every day.
    if (!m_from.IsZero()) {
        query.SetStatement(kDate, SelectOp::AtLeast, m_from);
        query.SetStatement(kDate, SelectOp::AtMost, m_to);
    }
    if (query.DoQuery().Failed())
        return Util::Log(kLog)("Unable to load paycheck data in LoadPayChkDataFromDB");
    if (!query.First()) return;

    const TransPtrType key = query.First()->GetTransPtrType(1);
    BalType total;
    for (const DQE::IDBResultSetRow& row : query.Rows()) {
        BalAddPtr(&total, row.GetAmount(6));
        m_lines.insert(row.GetTransPtrType(0));
    }
    m_totals.try_emplace(key, total);
    m_textsByKey.try_emplace(key, m_employeeTexts[employee]);
}

const StateRetirementCalcHelper::EmployeeTexts* StateRetirementCalcHelper::TextsOf(TransPtrType key) const {
    const auto texts = m_textsByKey.find(key);
    return texts == m_textsByKey.end() ? nullptr : &texts->second;
}

Util::TString StateRetirementCalcHelper::GetFirstName(TransPtrType key) const {
    const EmployeeTexts* texts = TextsOf(key);
    return texts ? texts->firstName : Util::TString();
}

Util::TString StateRetirementCalcHelper::GetLastName(TransPtrType key) const {
    const EmployeeTexts* texts = TextsOf(key);
    return texts ? texts->lastName : Util::TString();
}

Util::TString StateRetirementCalcHelper::GetAccountNum(TransPtrType key) const {
    const EmployeeTexts* texts = TextsOf(key);
    return texts ? texts->accountNumber : Util::TString();
}

BalType StateRetirementCalcHelper::GetPayrollItemAmount(TransPtrType key) const {
    const auto total = m_totals.find(key);
    if (total == m_totals.end()) return {};
    // Savings are withheld as negative amounts; a refund is positive, and lowers the contribution.
    return BalNegate(total->second);
}

bool StateRetirementCalcHelper::isValidTarget(TransPtrType line, TransPtrType key) const {
    return m_lines.contains(line) && m_totals.contains(key);
}
