#include "SqlRun.h"

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace PayrollDataSync {
namespace {

constexpr const char* kSource = "DBPaycheckAnalyze";

// A line is an orphan unless a chain from a header reaches it, however long the chain: lines that only name
// each other belong to no transaction that can be read. Only the orphans are marked, so that the one UPDATE
// writes a few rows rather than every line of the company. The index serves the walk along the chains.
constexpr const char* kMarkOrphans =
    "CREATE TABLE numbers (transaction_id  int,header_target_id int,target_id int,"
    "lineitem_transaction_id int,Next_targ   int,orphans      int)\t  ;"
    "INSERT INTO numbers (Transaction_id, header_target_id) "
    "(SELECT transaction_id, target_id FROM es_liability_payment_header  "
    "UNION SELECT transaction_id, target_id FROM es_paycheck_header);"
    "INSERT INTO numbers (Target_id, lineitem_transaction_id, next_targ) "
    "(SELECT target_id, transaction_id, next_target_id FROM es_liability_payment_lineitem  "
    "UNION SELECT target_id, transaction_id, next_target_id FROM es_paycheck_lineitem);"
    "CREATE INDEX numbers_by_target ON numbers (target_id, Next_targ);"
    "UPDATE numbers SET orphans = target_id WHERE target_id IS NOT NULL AND target_id NOT IN "
    "(WITH RECURSIVE reached (id) AS (SELECT header_target_id FROM numbers WHERE header_target_id IS NOT "
    "NULL "
    "UNION SELECT line.Next_targ FROM numbers line JOIN reached ON line.target_id = reached.id "
    "WHERE line.Next_targ IS NOT NULL) SELECT id FROM reached);\r\n";
/// An orphan whose transaction id is no id, or none: it is described and removed by its own id.
constexpr const char* kHasTransactionId =
    "lineitem_transaction_id BETWEEN -2147483648 AND 2147483647 AND "
    "lineitem_transaction_id = CAST(lineitem_transaction_id AS INTEGER)";
const std::string kDamagedIds =
    std::string("SELECT DISTINCT(lineitem_transaction_id) FROM numbers WHERE orphans IS NOT NULL AND ") +
    kHasTransactionId;
const std::string kLinesOfNoTransaction =
    std::string(
        "SELECT target_id FROM numbers WHERE orphans IS NOT NULL AND (lineitem_transaction_id IS NULL "
        "OR NOT (") +
    kHasTransactionId + "))";
constexpr const char* kDropMarks = "DROP TABLE numbers";

constexpr const char* kEmployeeId = "SELECT employee_id FROM es_paycheck_header WHERE transaction_id = :Txn";
constexpr const char* kEmployeeName = "SELECT name FROM abmc_employee WHERE employee_id = :EmpID";

/// A value that either family of transactions may hold.
struct Lookup {
    const char* ofPaycheck;
    const char* ofLiabilityPayment;
};

constexpr Lookup kDate{
    "SELECT transaction_date FROM es_paycheck_header WHERE transaction_id = :Txn",
    "SELECT transaction_date FROM es_liability_payment_header WHERE transaction_id = :Txn"};
constexpr Lookup kCheckNumber{"SELECT doc_num FROM es_paycheck_header WHERE transaction_id = :Txn",
                              "SELECT doc_num FROM es_liability_payment_header WHERE transaction_id = :Txn"};
constexpr Lookup kAmount{
    "SELECT -(amount_amt) FROM es_paycheck_lineitem where transaction_id = :Txn and is_source_bool = 1",
    "SELECT -(amount_amt) FROM es_liability_payment_lineitem where transaction_id = :Txn and is_source_bool "
    "= 1"};
constexpr Lookup kServiceId{
    "SELECT assisted_service_id FROM es_paycheck_header WHERE transaction_id = :Txn",
    "SELECT assisted_service_id FROM es_liability_payment_header WHERE transaction_id = :Txn"};

constexpr const char* kDeleteDirectDeposits[] = {
    "DELETE es_direct_deposit WHERE direct_deposit_abm_id IN "
    "(SELECT abm_id FROM es_paycheck_lineitem WHERE transaction_id = :Paycheck)",
    "DELETE es_direct_deposit WHERE direct_deposit_abm_id IN "
    "(SELECT abm_id FROM es_paycheck_header WHERE transaction_id = :Paycheck)",
};
/// The tables whose rows of a damaged transaction are deleted. The ids are those that the marks fixed, so the
/// order of the tables changes nothing.
constexpr const char* kDamagedTables[] = {
    "es_liability_payment_header",
    "es_liability_payment_lineitem",
    "es_paycheck_header",
    "es_paycheck_lineitem",
};

/// The statement that deletes the rows of `table` that belong to a damaged transaction, as kDamagedIds finds
/// them.
std::string DeleteDamagedFrom(std::string_view table) {
    return "DELETE FROM " + std::string(table) + " WHERE transaction_id IN (" + kDamagedIds + ")";
}

/// A line of no transaction is a paycheck's when the paychecks have it, and else a liability payment's.
constexpr const char* kLineOfPaycheck = "SELECT target_id FROM es_paycheck_lineitem WHERE target_id = :Txn";
constexpr const char* kLineEmployee = "SELECT employee_id FROM es_paycheck_lineitem WHERE target_id = :Txn";
constexpr Lookup kLineDate{
    "SELECT transaction_date FROM es_paycheck_lineitem WHERE target_id = :Txn",
    "SELECT transaction_date FROM es_liability_payment_lineitem WHERE target_id = :Txn"};
constexpr Lookup kLineAmount{
    "SELECT -(amount_amt) FROM es_paycheck_lineitem WHERE target_id = :Txn",
    "SELECT -(amount_amt) FROM es_liability_payment_lineitem WHERE target_id = :Txn"};
/// A transaction is a paycheck when its header, or else one of its lines, is a paycheck's.
constexpr const char* kPaycheckKind[] = {
    "SELECT transaction_id FROM es_paycheck_header WHERE transaction_id = :Txn",
    "SELECT MIN(transaction_id) FROM es_paycheck_lineitem WHERE transaction_id = :Txn"};
constexpr const char* kLineTables[] = {"es_paycheck_lineitem", "es_liability_payment_lineitem"};

std::string DeleteLinesOfNoTransactionFrom(std::string_view table) {
    return "DELETE FROM " + std::string(table) + " WHERE target_id IN (" + kLinesOfNoTransaction + ")";
}

// The host variables of the texts, as long as the database's columns may be.
using NameText = char[42];
using DateText = char[20];
using CheckNumberText = char[21];
using AmountText = char[25];

constexpr const char* kDirectDeposit = "Direct Deposit";
/// All of a direct-deposit paycheck goes to the bank, so nothing is left on the check.
constexpr std::string_view kDirectDepositAmount = "0.00000";

/// The lookups of one record, which remember whether one of them failed.
class Lookups {
public:
    Lookups(SqlRun& sql, std::int32_t id) : m_sql(sql), m_id(id) {}

    SqlRun::Lookup Select(const char* statement, const HostVariable& output,
                          std::optional<std::int32_t> id = {}) {
        const SqlRun::Lookup found = m_sql.Select(statement, id.value_or(m_id), output);
        if (found == SqlRun::Lookup::Failed) m_isAnyFailed = true;
        return found;
    }

    /// Ids are unique across both families, so the liability payments are asked even when the paychecks could
    /// not be: the answer cannot be another transaction's, and once it is found nothing is missing.
    template <class Value>
    Nullable<Value> LookUp(const Lookup& lookup) {
        Nullable<Value> result;
        const SqlRun::Lookup ofPaycheck = m_sql.Select(lookup.ofPaycheck, m_id, result.Describe());
        if (ofPaycheck == SqlRun::Lookup::Found) return result;
        const SqlRun::Lookup ofLiabilityPayment =
            m_sql.Select(lookup.ofLiabilityPayment, m_id, result.Describe());
        if (ofLiabilityPayment == SqlRun::Lookup::Failed ||
            (ofPaycheck == SqlRun::Lookup::Failed && ofLiabilityPayment != SqlRun::Lookup::Found))
            m_isAnyFailed = true;
        return result;
    }

    bool IsAnyFailed() const { return m_isAnyFailed; }

private:
    SqlRun& m_sql;
    std::int32_t m_id;
    bool m_isAnyFailed = false;
};

/// The employee's name, "N/A" when the transaction names none. A lookup that failed says nothing, so the name
/// is left empty.
std::string EmployeeName(Lookups& lookups, const char* employeeOf) {
    Nullable<std::int32_t> employee;
    NameText name = "";
    const SqlRun::Lookup found = lookups.Select(employeeOf, employee.Describe());
    const bool hasEmployee = found == SqlRun::Lookup::Found && employee.value != 0;
    if (hasEmployee) lookups.Select(kEmployeeName, {std::span<char>(name)}, employee.value);
    return hasEmployee || found == SqlRun::Lookup::Failed ? name : "N/A";
}

BadTransactionType::Type KindOf(bool isPaycheck) {
    return isPaycheck ? BadTransactionType::Type::Paycheck : BadTransactionType::Type::LiabilityPayment;
}

/// Every lookup starts from cleared host variables, so that no value of the transaction before shows, and a
/// lookup that fails leaves its value empty.
BadTransactionType Describe(SqlRun& sql, std::int32_t transaction) {
    BadTransactionType record;
    Lookups lookups(sql, transaction);
    // The kind is the transaction's own, whether or not its employee can be read.
    Nullable<std::int32_t> kind;
    const bool isPaycheck = std::ranges::any_of(kPaycheckKind, [&](const char* statement) {
        return lookups.Select(statement, kind.Describe()) == SqlRun::Lookup::Found;
    });
    record.m_type = KindOf(isPaycheck);
    record.m_employeeName = EmployeeName(lookups, kEmployeeId);
    const auto date = lookups.LookUp<DateText>(kDate);
    const auto checkNumber = lookups.LookUp<CheckNumberText>(kCheckNumber);
    const auto amount = lookups.LookUp<AmountText>(kAmount);
    const auto serviceId = lookups.LookUp<std::int32_t>(kServiceId);

    record.m_date = date.value;
    record.m_checkNumber = checkNumber.IsNull() ? "To Print" : checkNumber.value;
    record.m_amount = amount.value;
    record.m_isDirectDeposit = checkNumber.IsNull() && record.m_amount == kDirectDepositAmount;
    if (record.m_isDirectDeposit) record.m_checkNumber = record.m_amount = kDirectDeposit;
    if (serviceId.value > 0) record.m_serviceId = std::to_string(serviceId.value);
    record.m_isIncomplete = lookups.IsAnyFailed();
    return record;
}

/// A line that belongs to no transaction that can be read says what it can of itself: its kind, employee,
/// date and amount. It has no number.
BadTransactionType DescribeLine(SqlRun& sql, std::int32_t line) {
    BadTransactionType record;
    Lookups lookups(sql, line);
    Nullable<std::int32_t> kind;
    const bool isPaycheck = lookups.Select(kLineOfPaycheck, kind.Describe()) == SqlRun::Lookup::Found;
    record.m_type = KindOf(isPaycheck);
    record.m_employeeName = isPaycheck ? EmployeeName(lookups, kLineEmployee) : "N/A";
    record.m_date = lookups.LookUp<DateText>(kLineDate).value;
    record.m_amount = lookups.LookUp<AmountText>(kLineAmount).value;
    record.m_isIncomplete = lookups.IsAnyFailed();
    return record;
}

void ListDamaged(SqlRun& sql, const char* cursor, std::vector<BadTransactionType>& records) {
    sql.Execute(kMarkOrphans);
    sql.ForEachId(cursor, kDamagedIds.c_str(),
                  [&](std::int32_t id) { records.push_back(Describe(sql, id)); });
    sql.ForEachId(cursor, kLinesOfNoTransaction.c_str(),
                  [&](std::int32_t line) { records.push_back(DescribeLine(sql, line)); });
}

/// The direct-deposit rows go first: they are found through the paychecks.
void DeleteDamaged(SqlRun& sql) {
    sql.ForEachId("PaycheckCursor2", kDamagedIds.c_str(), [&](std::int32_t id) {
        for (const char* statement : kDeleteDirectDeposits) sql.Execute(statement, id);
    });
    for (const char* table : kDamagedTables) sql.Execute(DeleteDamagedFrom(table).c_str());
    for (const char* table : kLineTables) sql.Execute(DeleteLinesOfNoTransactionFrom(table).c_str());
}

}  // namespace

bool DBFindBadTransactionsInFile(DBMgr::IDBFileMgr* fileMgr, std::vector<BadTransactionType>& found) {
    return SqlRun::Perform(fileMgr, kSource, [&](SqlRun& sql) {
        db_verify_version_17();
        ListDamaged(sql, "results", found);
        sql.Execute(kDropMarks);
    });
}

bool DBDeleteBadTransactionsInFile(DBMgr::IDBFileMgr* fileMgr, std::vector<BadTransactionType>& removed) {
    const std::size_t earlierRecords = removed.size();
    // The commit alone decides the answer: once it is through, a failure to tidy up undoes nothing.
    bool committed = false;
    SqlRun::Perform(fileMgr, kSource, [&](SqlRun& sql) {
        ListDamaged(sql, "results2", removed);
        DeleteDamaged(sql);
        sql.Commit();
        committed = true;
        sql.Execute(kDropMarks);
    });

    for (BadTransactionType& record : std::span(removed).subspan(earlierRecords))
        record.m_isDeleted = committed;
    return committed;
}

}  // namespace PayrollDataSync
