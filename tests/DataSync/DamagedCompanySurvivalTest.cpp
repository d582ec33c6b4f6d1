/*
 * Damages the paycheck chains of a sample company with SQL, then checks that the code which
 * follows them neither throws nor hangs, and that the remover lists as many transactions as SQL
 * counts with an orphan line. The fixture's constructor does the damage, so both tests start from
 * the same broken file. The first test only shows, runs and reads; the second removes and then
 * searches again.
 */
#include "app/FormPrinter.h"
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/SampleCompanyTest.h"

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>

#include <standin/company/Transactions.h>
#include <standin/reports/Report.h>
#include <standin/reports/ReportCatalog.h>
#include <velquin/company/DBManager.h>
#include <velquin/company/TransTag.h>

namespace {

/// Every way that plain SQL can break a chain: a line cut off, a line that names itself, two lines that
/// name each other, a line that names one of another transaction, a header that names nothing, and lines
/// without their header.
class BrokenChains : public SampleCompanyTest {
protected:
    BrokenChains() {
        Sql("UPDATE es_paycheck_lineitem SET next_target_id = NULL WHERE target_id = (SELECT min(target_id) "
            "+ 1 "
            "FROM es_paycheck_lineitem);"
            "UPDATE es_paycheck_lineitem SET next_target_id = target_id WHERE target_id = (SELECT "
            "min(target_id) "
            "+ 20 FROM es_paycheck_lineitem);"
            "UPDATE es_paycheck_lineitem SET next_target_id = target_id - 1 WHERE target_id = (SELECT "
            "min(target_id) + 42 FROM es_paycheck_lineitem);"
            "UPDATE es_paycheck_lineitem SET next_target_id = (SELECT min(target_id) FROM "
            "es_paycheck_lineitem) "
            "WHERE target_id = (SELECT min(target_id) + 70 FROM es_paycheck_lineitem);"
            "UPDATE es_paycheck_header SET target_id = NULL WHERE transaction_id = (SELECT "
            "max(transaction_id) "
            "FROM es_paycheck_header WHERE doc_num IS NOT NULL);"
            "DELETE FROM es_paycheck_header WHERE transaction_id = (SELECT max(transaction_id) FROM "
            "es_paycheck_header);");
    }
};

TEST_F(BrokenChains, NoPaneReportOrReaderCrashesOrLoops) {
    for (const velhost::PaneKind& kind : velhost::AllPanes()) {
        SCOPED_TRACE(kind.name);
        EXPECT_NO_THROW(velhost::FormLines(host.ShowPane(kind).Form()));
    }
    for (const ReportType type : standin::RegisteredReports()) EXPECT_NO_THROW(standin::Report(type).Run());

    // Broken transactions may fail to read, but must return. A lower bound is enough here, because
    // the damage is only required to show in at least five reads.
    std::size_t unreadable = 0;
    for (const std::string& id : Sql("SELECT DISTINCT transaction_id FROM es_paycheck_lineitem")) {
        TransTag transaction;
        unreadable += TransTag::ReadTrans(std::stoi(id), TVIEW_PAYCHECK, &transaction).Failed();
    }
    EXPECT_GE(unreadable, 5);
    log.Clear();
}

TEST_F(BrokenChains, TheRemoverTakesExactlyTheTransactionsWithAnOrphan) {
    // An orphan is a line whose target_id is named by no line and no header of either family. A
    // line that names itself is therefore not an orphan, though its chain never ends.
    const auto orphanOwners =
        Sql("SELECT count(DISTINCT transaction_id) FROM (SELECT target_id, transaction_id FROM "
            "es_paycheck_lineitem "
            "UNION ALL SELECT target_id, transaction_id FROM es_liability_payment_lineitem) AS l WHERE NOT "
            "EXISTS "
            "(SELECT 1 FROM es_paycheck_lineitem WHERE next_target_id = l.target_id) AND NOT EXISTS (SELECT "
            "1 FROM "
            "es_liability_payment_lineitem WHERE next_target_id = l.target_id) AND NOT EXISTS (SELECT 1 FROM "
            "es_paycheck_header WHERE target_id = l.target_id) AND NOT EXISTS (SELECT 1 FROM "
            "es_liability_payment_header WHERE target_id = l.target_id)");
    // Keeps the comparison below from passing as "0" against "0" if the damage did not take.
    EXPECT_GE(std::stoi(orphanOwners.at(0)), 5);
    std::vector<PayrollDataSync::BadTransactionType> removed;
    ASSERT_TRUE(
        PayrollDataSync::DBDeleteBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), removed));
    // The remover lists a transaction once however many orphans it has, which is why the query
    // counts distinct transaction ids.
    EXPECT_EQ(std::to_string(removed.size()), orphanOwners.at(0));
    std::vector<PayrollDataSync::BadTransactionType> again;
    ASSERT_TRUE(PayrollDataSync::DBFindBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), again));
    EXPECT_TRUE(again.empty());
}

}  // namespace
