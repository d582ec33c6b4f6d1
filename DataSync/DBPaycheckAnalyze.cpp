#include "SqlRun.h"

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>

#include <string>
#include <string_view>

namespace PayrollDataSync {
namespace {

constexpr const char* kSource = "DBPaycheckAnalyze";

// Every line starts out as an orphan, and the two UPDATEs clear those that something names. A run that went
// on without them would take every transaction of the company for damaged.
constexpr const char* kMarkOrphans =
    "CREATE TABLE numbers (transaction_id  int,header_target_id int,target_id int,"
    "lineitem_transaction_id int,Next_targ   int,orphans      int)\t  ;"
    "INSERT INTO numbers (Transaction_id, header_target_id) "
    "(SELECT transaction_id, target_id FROM es_liability_payment_header  "
    "UNION SELECT transaction_id, target_id FROM es_paycheck_header);"
    "INSERT INTO numbers (Target_id, lineitem_transaction_id, next_targ, orphans) "
    "(SELECT target_id, transaction_id, next_target_id, target_id FROM es_liability_payment_lineitem  "
    "UNION SELECT target_id, transaction_id, next_target_id, target_id FROM es_paycheck_lineitem);"
    "UPDATE numbers SET orphans = NULL WHERE orphans IN "
    "(SELECT next_targ FROM numbers WHERE next_targ IS NOT NULL);"
    "UPDATE numbers SET orphans = NULL WHERE orphans IN "
    "(SELECT header_target_id FROM numbers WHERE header_target_id IS NOT NULL);\r\n";
constexpr const char* kDamagedIds =
    "SELECT DISTINCT(lineitem_transaction_id) FROM numbers WHERE orphans IS NOT NULL";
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

// The host variables of the texts, as long as the database's columns may be.
using NameText = char[42];
using DateText = char[20];
using CheckNumberText = char[21];
using AmountText = char[25];

constexpr const char* kDirectDeposit = "Direct Deposit";
/// All of a direct-deposit paycheck goes to the bank, so nothing is left on the check.
constexpr std::string_view kDirectDepositAmount = "0.00000";

template <class Value>
Nullable<Value> LookUp(SqlRun& sql, const Lookup& lookup, std::int32_t transaction) {
    Nullable<Value> result;
    // Transaction ids are unique across both families, so the liability payments are asked even when the
    // paychecks could not be: the answer cannot be another transaction's.
    if (sql.Select(lookup.ofPaycheck, transaction, result.Describe()) != SqlRun::Lookup::Found)
        sql.Select(lookup.ofLiabilityPayment, transaction, result.Describe());
    return result;
}

void DescribeEmployee(SqlRun& sql, std::int32_t transaction, BadTransactionType& record) {
    Nullable<std::int32_t> employee;
    NameText name = "";
    const SqlRun::Lookup found = sql.Select(kEmployeeId, transaction, employee.Describe());
    const bool hasEmployee = found == SqlRun::Lookup::Found && employee.value != 0;
    if (hasEmployee) sql.Select(kEmployeeName, employee.value, {std::span<char>(name)});

    record.m_type =
        hasEmployee ? BadTransactionType::Type::Paycheck : BadTransactionType::Type::LiabilityPayment;
    // "N/A" says that the transaction has no employee; a lookup that failed says nothing, so the name is
    // left empty.
    record.m_employeeName = hasEmployee || found == SqlRun::Lookup::Failed ? name : "N/A";
}

/// Every lookup starts from cleared host variables, so that no value of the transaction before shows, and a
/// lookup that fails leaves its value empty.
BadTransactionType Describe(SqlRun& sql, std::int32_t transaction) {
    BadTransactionType record;
    DescribeEmployee(sql, transaction, record);
    const auto date = LookUp<DateText>(sql, kDate, transaction);
    const auto checkNumber = LookUp<CheckNumberText>(sql, kCheckNumber, transaction);
    const auto amount = LookUp<AmountText>(sql, kAmount, transaction);
    const auto serviceId = LookUp<std::int32_t>(sql, kServiceId, transaction);

    record.m_date = date.value;
    record.m_checkNumber = checkNumber.IsNull() ? "To Print" : checkNumber.value;
    record.m_amount = amount.value;
    record.m_isDirectDeposit = checkNumber.IsNull() && record.m_amount == kDirectDepositAmount;
    if (record.m_isDirectDeposit) record.m_checkNumber = record.m_amount = kDirectDeposit;
    if (serviceId.value > 0) record.m_serviceId = std::to_string(serviceId.value);
    return record;
}

void ListDamaged(SqlRun& sql, const char* cursor, std::vector<BadTransactionType>& records) {
    sql.Execute(kMarkOrphans);
    sql.ForEachId(cursor, kDamagedIds, [&](std::int32_t id) { records.push_back(Describe(sql, id)); });
}

/// The direct-deposit rows go first: they are found through the paychecks.
void DeleteDamaged(SqlRun& sql) {
    sql.ForEachId("PaycheckCursor2", kDamagedIds, [&](std::int32_t id) {
        for (const char* statement : kDeleteDirectDeposits) sql.Execute(statement, id);
    });
    for (const char* table : kDamagedTables) sql.Execute(DeleteDamagedFrom(table).c_str());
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
