#include "company/query/Catalog.h"

#include <velquin/base/Strings.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace DQE {

struct Catalog::TableInfo {
    Table table;
    /// Header, Line or ListElement.
    Table kind;
    const char* name;
    const char* key;
    const char* restriction = nullptr;

    std::string Alias() const { return "t" + std::to_string(static_cast<int>(table)); }
    std::string Qualified(const char* column) const { return Alias() + "." + column; }
};

namespace {

using TableInfo = Catalog::TableInfo;

constexpr auto kTables = std::to_array<TableInfo>({
    {Table::Employees, Table::ListElement, "abmc_employee", "employee_id"},
    {Table::ActiveEmployees, Table::ListElement, "abmc_employee", "employee_id", "is_hidden = 0"},
    {Table::EmployeePaySchedules, Table::ListElement, "abmc_employee", "employee_id"},
    {Table::UserForms, Table::ListElement, "user_form", "rowid"},
    {Table::LiabilityPayments, Table::Header, "es_liability_payment_header", "transaction_id"},
    {Table::EFileHistory, Table::ListElement, "efile_history", "event_id"},
    {Table::PaySchedules, Table::ListElement, "pay_schedule", "pay_schedule_id"},
    {Table::Paychecks, Table::Header, "es_paycheck_header", "transaction_id", "in_progress_bool = 0"},
    {Table::PaycheckLines, Table::Line, "es_paycheck_lineitem", "target_id"},
    {Table::PayrollItems, Table::ListElement, "payroll_item", "payroll_item_id"},
});

struct FieldInfo {
    FieldId field;
    const char* column;
};

constexpr auto kFields = std::to_array<FieldInfo>({
    {Employee::kId, "employee_id"},
    {Employee::kFirstName, "first_name"},
    {Employee::kLastName, "last_name"},
    {Employee::kAccountNumber, "account_number"},
    {ActiveEmployee::kId, "employee_id"},
    {EmployeePaySchedule::kEmployee, "employee_id"},
    {EmployeePaySchedule::kPaySchedule, "pay_schedule_id"},
    {UserForm::kUser, "user_id"},
    {UserForm::kForm, "form_id"},
    {UserForm::kIsShown, "is_shown"},
    {LiabilityPayment::kTransactionId, "transaction_id"},
    {LiabilityPayment::kTargetId, "target_id"},
    {LiabilityPayment::kViewType, "view_type"},
    {LiabilityPayment::kDate, "transaction_date"},
    {LiabilityPayment::kIsEPayment, "is_epayment_bool"},
    {EFileEvent::kTransactionId, "transaction_id"},
    {EFileEvent::kStatus, "status"},
    {EFileEvent::kAgencyAckNumber, "agency_ack_number"},
    {PaySchedule::kId, "pay_schedule_id"},
    {PaySchedule::kFrequency, "frequency"},
    {PaySchedule::kPeriodEnd, "period_end_date"},
    {PaySchedule::kIsHidden, "is_hidden"},
    {Paycheck::kTransactionId, "transaction_id"},
    {Paycheck::kTargetId, "target_id"},
    {Paycheck::kViewType, "view_type"},
    {Paycheck::kDate, "transaction_date"},
    {Paycheck::kEmployee, "employee_id"},
    {Paycheck::kPeriodBegin, "period_begin_date"},
    {Paycheck::kPeriodEnd, "period_end_date"},
    {Paycheck::kToBePrinted, "to_be_printed_bool"},
    {Paycheck::kEverSent, "ever_sent_bool"},
    {Paycheck::kOnlineState, "online_state"},
    {Paycheck::kIsInProgress, "in_progress_bool"},
    {PaycheckLine::kTransactionId, "transaction_id"},
    {PaycheckLine::kTargetId, "target_id"},
    {PaycheckLine::kViewType, "view_type"},
    {PaycheckLine::kDate, "transaction_date"},
    {PaycheckLine::kEmployee, "employee_id"},
    {PaycheckLine::kPayrollItem, "payroll_item_id"},
    {PaycheckLine::kAmount, "amount_amt"},
    {PaycheckLine::kForeignAmount, "amount_amt"},
    {PaycheckLine::kRate, "rate"},
    {PaycheckLine::kPercentageRate, "percentage_rate"},
    {PaycheckLine::kMemo, "memo"},
    {PaycheckLine::kClearedState, "cleared_state"},
    {PayrollItem::kId, "payroll_item_id"},
    {PayrollItem::kType, "type"},
    {PayrollItem::kStateCode, "state_code"},
});

constexpr int kTableShift = 16;

Table TableOf(FieldId field) { return static_cast<Table>(static_cast<std::uint32_t>(field) >> kTableShift); }

FieldId SameFieldOf(Table table, FieldId field) {
    return FieldId(static_cast<std::uint32_t>(table) << kTableShift | static_cast<std::uint16_t>(field));
}

}  // namespace

Catalog::Catalog(const std::vector<Table>& tables) {
    for (const Table table : tables) {
        if (table == Table::PayrollsInProgress) {
            m_includesPayrollsInProgress = true;
            continue;
        }
        const auto* info = std::ranges::find(kTables, table, &TableInfo::table);
        if (info == kTables.end())
            throw std::runtime_error("There is no table " + std::to_string(static_cast<int>(table)));
        m_tables.push_back(info);
    }
    if (m_tables.empty()) throw std::runtime_error("The query names no table");
}

std::string Catalog::Sources() const {
    std::string sources;
    for (const TableInfo* info : m_tables)
        sources += (sources.empty() ? "" : ", ") + std::string(info->name) + " " + info->Alias();
    return sources;
}

std::vector<std::string> Catalog::Restrictions() const {
    std::vector<std::string> restrictions;
    for (const TableInfo* info : m_tables) {
        const bool isLifted = info->table == Table::Paychecks && m_includesPayrollsInProgress;
        if (info->restriction && !isLifted) restrictions.push_back(info->Qualified(info->restriction));
    }
    return restrictions;
}

std::string Catalog::StoredOrder() const {
    // The plus keeps SQLite from scanning the whole table just because that needs no sorting.
    return "+" + m_tables.front()->Qualified(m_tables.front()->key);
}

std::string Catalog::Column(FieldId field) const {
    for (const TableInfo* info : m_tables) {
        if (TableOf(field) != info->table && TableOf(field) != info->kind) continue;
        const auto* found = std::ranges::find(kFields, SameFieldOf(info->table, field), &FieldInfo::field);
        if (found != kFields.end()) return info->Qualified(found->column);
    }
    throw std::runtime_error(
        Util::FormatString("The query's tables have no field 0x%x", static_cast<unsigned>(field)).c_str());
}

}  // namespace DQE
