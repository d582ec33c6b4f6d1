/*
 * Breaks four known transactions of a sample company and checks how the finder and the remover
 * list, delete and describe them, also when single SQL steps are refused or the process is killed.
 * The fixture picks the transactions, writes down the records it expects of them while their rows
 * are whole, and only then does the damage. Tests compare table contents before and after through
 * Rows, and steer failures through the embedded SQL gate, a callback that sees each step and
 * refuses it by returning false. The gate stays set until it is replaced, so a test that sets it
 * must mind what runs afterwards.
 */
#include "app/sample/Names.h"
#include "support/SampleCompanyTest.h"
#include "support/Values.h"

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>

#include <standin/company/EmbeddedSqlControl.h>
#include <standin/company/TransactionEntries.h>
#include <velquin/company/DBManager.h>

#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/split.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace PayrollDataSync {

/// For the messages of a test that fails.
void PrintTo(const BadTransactionType& record, std::ostream* out) {
    *out << "{" << record.TypeName() << ", service '" << record.m_serviceId << "', '" << record.m_employeeName
         << "', number '" << record.m_checkNumber << "', '" << record.m_date << "', '" << record.m_amount
         << "'" << (record.m_isDirectDeposit ? ", direct deposit" : "")
         << (record.m_isDeleted ? ", deleted" : "") << (record.m_isIncomplete ? ", incomplete" : "") << "}";
}

}  // namespace PayrollDataSync

using PayrollDataSync::BadTransactionType;
using testing::Contains;
using testing::Each;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Type = BadTransactionType::Type;

namespace {

/// Puts each value in the place of "{}", in order.
std::string Format(std::string text, const std::vector<std::string>& values) {
    // Each value takes the first "{}" still left, so "{}, {}" with 7 and 9 becomes "7, 9". A value
    // that held "{}" itself would be filled by the next one, and placeholders beyond the last
    // value stay in the text.
    for (const std::string& value : values) boost::replace_first(text, "{}", value);
    return text;
}

std::string Text(std::int64_t number) { return std::to_string(number); }

/// Refuses every step that begins with `statement`.
void FailSteps(std::string statement) {
    // The statement is moved into the callback because the gate outlives this call. It refuses
    // matching steps until another gate is set, so callers put an empty one back after the run.
    standin::SetEmbeddedSqlGate(
        [statement = std::move(statement)](std::string_view step) { return !step.starts_with(statement); });
}

/// The sample company, with four chains broken as plain SQL would break them: a printed paycheck, a
/// direct-deposit paycheck and a liability payment lose the link from their first line to the second, and
/// the newest paycheck loses its header, so that its lines hang on nothing.
class DamagedCompany : public SampleCompanyTest {
protected:
    DamagedCompany() {
        // Must come before the ids are looked up, since `liability` is the newest liability
        // payment.
        PayLiabilities();
        printed = Id("SELECT max(transaction_id) FROM es_paycheck_header WHERE doc_num IS NOT NULL");
        deposited =
            Id("SELECT min(transaction_id) FROM es_paycheck_header h WHERE EXISTS (SELECT 1 FROM "
               "es_direct_deposit JOIN es_paycheck_lineitem ON abm_id = direct_deposit_abm_id WHERE "
               "transaction_id = "
               "h.transaction_id)");
        liability = Id("SELECT max(transaction_id) FROM es_liability_payment_header");
        headerless = Id("SELECT max(transaction_id) FROM es_paycheck_header");
        // Expected compares its argument with the four ids and joins header and lines, so it can
        // run only once the ids are all set and before any of the damage below. The order here is
        // the one that IndexOf counts on.
        expected = {Expected(printed), Expected(deposited), Expected(liability), Expected(headerless)};

        // One payment gets service id 0 and one gets 42. The expected records hold "" for the
        // first and "42" for the second, so a zero must be shown as no service at all.
        Sql(
            Format("UPDATE es_liability_payment_header SET assisted_service_id = 0 WHERE transaction_id = "
                   "{}; UPDATE es_paycheck_header SET assisted_service_id = 42 WHERE transaction_id = {};",
                   {Text(liability), Text(printed)}));
        // The source line is the first of its chain. Once it names nothing, the second line is
        // named by neither a line nor a header, and that makes the transaction a broken one.
        for (const auto& [family, id] : {std::pair<std::string, std::int64_t>{"paycheck", printed},
                                         {"paycheck", deposited},
                                         {"liability_payment", liability}})
            Sql(
                Format("UPDATE es_{}_lineitem SET next_target_id = NULL WHERE transaction_id = {} AND "
                       "is_source_bool = 1",
                       {family, Text(id)}));
        // The lines stay behind, and the first of them loses the header that named it.
        Sql("DELETE FROM es_paycheck_header WHERE transaction_id = " + Text(headerless));
        damaged =
            Format("{}, {}, {}, {}", {Text(printed), Text(deposited), Text(liability), Text(headerless)});
        // Makes sure that the deposited paycheck has direct deposits; without them the tests could
        // not show that a fix removes those as well. It is an EXPECT because an ASSERT cannot be
        // used in a constructor.
        EXPECT_THAT(Sql("SELECT count(*) FROM es_direct_deposit JOIN es_paycheck_lineitem ON abm_id = "
                        "direct_deposit_abm_id "
                        "WHERE transaction_id = " +
                        std::to_string(deposited)),
                    testing::ElementsAre(testing::Ne("0")));
    }

    /// Two checks to the Treasury, one of them to be damaged.
    static void PayLiabilities() {
        using namespace velhost::sample;
        const RecordNumber withholding = Named<CCPayItem>(kFederalWithholding);
        // The constructor damages the one with the higher transaction id. The other stays whole,
        // so a fix that removed too many liability payments would show in Rows.
        for (const BalType& amount : {"1200.50"_usd, "980.25"_usd})
            standin::Record(standin::LiabilityCheck{
                .payee = Named<CName>(kTreasury),
                .date = "2024-06-03"_date,
                .lines = {{.item = withholding, .amount = amount}},
                .periodBegin = "2024-05-01"_date,
                .periodEnd = "2024-05-31"_date,
                .bankAccount = Named<CAccnt>(kChecking),
                .number = "1201",
                .paymentTemplate = CCPayItem(withholding).GetPaymentTemplate().GetRecNum()});
    }

    // Throws when the query gives no row or its text does not begin with a number, so a sample
    // company without a fitting transaction stops the test at once.
    std::int64_t Id(const std::string& select) const { return std::stoll(Sql(select).at(0)); }

    /// Of a damaged transaction, in `expected`.
    std::size_t IndexOf(std::int64_t id) const {
        // Must list the ids in the order in which the constructor fills `expected`. An id that is
        // none of them gives 4, one past the last record.
        const std::int64_t ids[] = {printed, deposited, liability, headerless};
        return std::ranges::find(ids, id) - std::begin(ids);
    }

    /// What the file says of a transaction, before it is damaged.
    BadTransactionType Expected(std::int64_t id) const {
        // The liability payment is the one transaction of the other family, so a comparison with
        // its id picks the tables.
        const bool isPaycheck = id != liability;
        const std::string family = isPaycheck ? "paycheck" : "liability_payment";
        // Amounts are stored in units of 1/100000 and the source line carries the opposite sign:
        // -89000000 becomes "890.00000". For a liability payment the employee id is replaced by
        // NULL, which matches no employee and gives an empty name.
        const auto row = Sql(
            Format("SELECT h.transaction_date, h.doc_num IS NULL, ifnull(h.doc_num, ''), printf('%.5f', "
                   "-l.amount_amt / 100000.0), ifnull((SELECT name FROM abmc_employee WHERE employee_id = "
                   "{}), '') FROM es_{}_header h JOIN es_{}_lineitem l USING (transaction_id) WHERE "
                   "l.is_source_bool = 1 AND transaction_id = {}",
                   {isPaycheck ? "h.employee_id" : "NULL", family, family, Text(id)}));
        std::vector<std::string> values;
        // Sql returns a row as one text with its columns parted by '|'. After the split, values[0]
        // is the date, values[2] the document number, values[3] the amount and values[4] the
        // employee's name.
        boost::split(values, row.at(0), [](char c) { return c == '|'; });
        const bool isDeposit = id == deposited;
        // Its lines say that it was a paycheck; whose, only its header said.
        if (id == headerless)
            return {.m_type = Type::Paycheck, .m_employeeName = "N/A", .m_amount = values[3]};
        // A direct deposit shows the words "Direct Deposit" in place of both its number and its
        // amount. The "42" is not read from the row, because the constructor writes it there only
        // after this call.
        return {.m_type = isPaycheck ? Type::Paycheck : Type::LiabilityPayment,
                .m_isDirectDeposit = isDeposit,
                .m_serviceId = id == printed ? "42" : "",
                .m_employeeName = isPaycheck ? values[4] : "N/A",
                .m_checkNumber = isDeposit ? "Direct Deposit" : values[2],
                .m_date = values[0],
                .m_amount = isDeposit ? "Direct Deposit" : values[3]};
    }

    /// The rows of the five tables that the remover reads or changes, but those of `excluded`.
    std::vector<std::string> Rows(const std::string& excluded = "0") const {
        // The default "0" excludes nothing as long as no transaction has the id 0. Passing
        // `damaged` gives what must be left after a fix, and can be asked before the fix runs.
        std::vector<std::string> rows;
        // The table's name goes before each row, so that equal rows of two tables are not taken
        // for one another. Sorting by the first column makes two snapshots comparable as plain
        // vectors.
        for (const char* table : {"es_paycheck_header", "es_paycheck_lineitem", "es_liability_payment_header",
                                  "es_liability_payment_lineitem"})
            for (std::string& row : Sql(Format("SELECT * FROM {} WHERE transaction_id NOT IN ({}) ORDER BY 1",
                                               {table, excluded})))
                rows.push_back(table + (": " + row));
        // A direct deposit is tied to its transaction through the abm_id of a line or of a header,
        // so both are searched for the excluded ones.
        for (std::string& row : Sql(Format(
                 "SELECT * FROM es_direct_deposit WHERE direct_deposit_abm_id NOT IN (SELECT abm_id FROM "
                 "es_paycheck_lineitem WHERE transaction_id IN ({}) UNION SELECT abm_id FROM "
                 "es_paycheck_header WHERE transaction_id IN ({})) ORDER BY 1",
                 {excluded, excluded})))
            rows.push_back("es_direct_deposit: " + row);
        return rows;
    }

    // Works on its own copy, so `expected` keeps its records unmarked for later comparisons.
    static std::vector<BadTransactionType> Deleted(std::vector<BadTransactionType> records) {
        for (BadTransactionType& record : records) record.m_isDeleted = true;
        return records;
    }

    /// The steps of a run. A fix is refused its commit, so the company stays damaged; the DROP that would
    /// follow is counted in.
    static std::size_t StepCount(bool fixing) {
        // The refused COMMIT is itself counted, and one is added for the DROP that a committed fix
        // would run next. If the gate saw 40 steps up to and including the COMMIT, a fix has 41.
        std::size_t count = 0;
        standin::SetEmbeddedSqlGate([&](std::string_view step) {
            ++count;
            return step != "COMMIT";
        });
        std::vector<BadTransactionType> ignored;
        fixing ? Fix(ignored) : Find(ignored);
        // The gate holds a reference to the local `count`, so it has to be gone before this
        // function returns.
        standin::SetEmbeddedSqlGate({});
        return fixing ? count + 1 : count;
    }

    static bool Find(std::vector<BadTransactionType>& found) {
        return PayrollDataSync::DBFindBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), found);
    }
    static bool Fix(std::vector<BadTransactionType>& removed) {
        return PayrollDataSync::DBDeleteBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), removed);
    }

    std::int64_t printed = 0;
    std::int64_t deposited = 0;
    std::int64_t liability = 0;
    std::int64_t headerless = 0;
    // In the order printed, deposited, liability, headerless. Comparisons with a run's result
    // ignore order, but IndexOf depends on it.
    std::vector<BadTransactionType> expected;
    /// Their ids, as SQL lists them.
    std::string damaged;
};

// The finder must leave the five tables as they were, so the snapshot is taken before the call and
// compared after it.
TEST_F(DamagedCompany, FindListsExactlyTheBrokenChainsAndChangesNothing) {
    const auto before = Rows();
    std::vector<BadTransactionType> found;

    ASSERT_TRUE(Find(found));
    EXPECT_THAT(found, UnorderedElementsAreArray(expected));
    EXPECT_EQ(Rows(), before);
}

TEST_F(DamagedCompany, FixRemovesExactlyThoseWithTheirDirectDepositsAndASecondRunFindsNothing) {
    const auto others = Rows(damaged);
    // Shows that the exclusion takes rows away at all. If `damaged` matched nothing, the
    // comparison after the fix would ask for an unchanged file.
    ASSERT_LT(others.size(), Rows().size());
    std::vector<BadTransactionType> removed;

    ASSERT_TRUE(Fix(removed));
    EXPECT_THAT(removed, UnorderedElementsAreArray(Deleted(expected)));
    Reopen();
    EXPECT_EQ(Rows(), others);

    std::vector<BadTransactionType> again;
    ASSERT_TRUE(Find(again));
    EXPECT_THAT(again, IsEmpty());
    // A fix with nothing to remove also succeeds and lists nothing.
    ASSERT_TRUE(Fix(again));
    EXPECT_THAT(again, IsEmpty());
    EXPECT_EQ(Rows(), others);
}

// Lines that no chain from a header reaches, whatever their transaction id says: each is listed with what it
// says of itself, and removed by its own id.
TEST_F(DamagedCompany, ALineThatNoHeaderReachesIsFoundAndRemovedByItsOwnId) {
    using namespace velhost::sample;
    const std::string withholding = Text(Named<CCPayItem>(kFederalWithholding));
    // Taken before the extra lines go in, so the last comparison also demands that they leave no
    // trace.
    const auto others = Rows(damaged);
    Sql("INSERT INTO es_paycheck_lineitem (target_id, payroll_item_id, amount_amt, transaction_date) VALUES "
        "(900000000, " +
        withholding +
        ", -1000000000, '2026-12-25'); "
        // They name each other, so each is named by a line; but no header leads to them.
        "INSERT INTO es_liability_payment_lineitem (target_id, transaction_id, next_target_id, amount_amt) "
        "VALUES (900000001, 900000005, 900000002, 100000), (900000002, 900000005, 900000001, -100000); "
        // Their transaction ids cannot be read as ids.
        "INSERT INTO es_paycheck_lineitem (target_id, transaction_id, amount_amt) VALUES (900000003, "
        "3000000000, 200000), (900000004, 'x1', 300000)");
    // Five lines are added but four records are wanted, since the two liability lines share
    // transaction 900000005. Amounts turn their sign here too: -1000000000 gives "10000.00000" and
    // 200000 gives "-2.00000". The id 3000000000 is above 2147483647, the largest 32-bit signed
    // number.
    std::vector<BadTransactionType> wanted = expected;
    for (const auto& [type, date, amount] : std::initializer_list<std::tuple<Type, const char*, const char*>>{
             {Type::Paycheck, "2026-12-25", "10000.00000"},
             {Type::LiabilityPayment, "", ""},
             {Type::Paycheck, "", "-2.00000"},
             {Type::Paycheck, "", "-3.00000"}})
        wanted.push_back({.m_type = type, .m_employeeName = "N/A", .m_date = date, .m_amount = amount});
    std::vector<BadTransactionType> found;
    std::vector<BadTransactionType> removed;

    ASSERT_TRUE(Find(found));
    EXPECT_THAT(found, UnorderedElementsAreArray(wanted));
    ASSERT_TRUE(Fix(removed));
    EXPECT_THAT(removed, UnorderedElementsAreArray(Deleted(wanted)));
    // Counted by target_id because Rows cannot show a line whose transaction_id is NULL: in SQL,
    // NULL NOT IN (...) is not true, so such a row is left out of the snapshot.
    EXPECT_THAT(Sql("SELECT count(*) FROM es_paycheck_lineitem WHERE target_id >= 900000000; SELECT count(*) "
                    "FROM es_liability_payment_lineitem WHERE target_id >= 900000000"),
                testing::ElementsAre("0", "0"));
    EXPECT_EQ(Rows(damaged), others);
}

TEST_F(DamagedCompany, ARecordIsAppendedToThoseTheCallerHas) {
    // Starts with one blank record. With four damaged transactions the result must be five; a run
    // that cleared the vector first would give four.
    std::vector<BadTransactionType> found(1);

    ASSERT_TRUE(Find(found));
    EXPECT_EQ(found.size(), 1 + expected.size());
}

// A fix is refused its commit as well, so that the company stays damaged for the next step.
TEST_F(DamagedCompany, AFailedLookupIsPassedOverAndAnyOtherFailedStepEndsTheRunAndUndoesIt) {
    const auto before = Rows();
    // Finding goes first and then fixing; since no fix gets its commit, each run meets the same
    // damage and takes the same steps as the one that was counted.
    for (const bool fixing : {false, true}) {
        // The DROP after the commit is never reached.
        const std::size_t steps = fixing ? StepCount(fixing) - 1 : StepCount(fixing);
        // Guards against a gate that sees hardly any steps, which would make the loop below prove
        // little.
        ASSERT_GT(steps, 30);
        for (std::size_t failing = 0; failing < steps; ++failing) {
            SCOPED_TRACE(Format("{} failing step {}", {fixing ? "fix" : "find", Text(failing)}));
            log.Clear();
            std::vector<std::string> seen;
            // The step just recorded has the index seen.size() - 1, so exactly the step numbered
            // `failing` is refused, besides the COMMIT. When `failing` is the last step of a fix,
            // the two are the same.
            standin::SetEmbeddedSqlGate([&](std::string_view step) {
                seen.emplace_back(step);
                return seen.size() - 1 != failing && step != "COMMIT";
            });
            std::vector<BadTransactionType> records;

            const bool succeeded = fixing ? Fix(records) : Find(records);
            // The gate refers to `seen` and `failing`, which end with this pass of the loop.
            standin::SetEmbeddedSqlGate({});

            // The checks below index `seen` with `failing`, so the run must have got that far.
            ASSERT_GT(seen.size(), failing);
            EXPECT_THAT(log.Texts(), Contains(HasSubstr("it was refused in: " + seen[failing])));
            // Holds for a fix too: without a commit nothing was deleted, and the records must not
            // claim it.
            EXPECT_THAT(records, Each(Field(&BadTransactionType::m_isDeleted, false)));
            EXPECT_EQ(Rows(), before);
            // A refused lookup does not stop the run. A find still succeeds and ends by dropping
            // its table, while a fix goes on to its COMMIT and fails only there. Both still list
            // the four transactions.
            if (seen[failing].starts_with("SELECT ")) {
                EXPECT_EQ(succeeded, !fixing);
                EXPECT_EQ(seen.back(), fixing ? "COMMIT" : "DROP TABLE numbers");
                EXPECT_EQ(records.size(), expected.size());
            } else {
                // Here the refused step is not a lookup. The gate must see no further step, so the
                // count of steps seen is one more than the index of the refused one.
                EXPECT_FALSE(succeeded);
                EXPECT_EQ(seen.size(), failing + 1) << "nothing runs after " << seen[failing];
            }
        }
    }
}

TEST_F(DamagedCompany, AFailedLookupLeavesItsValueEmpty) {
    using Change = std::function<void(BadTransactionType&)>;
    // Pairs the beginning of the refused statement with the records it alters, by transaction id.
    // Transactions that are not named must come out as `expected` has them.
    struct Case {
        const char* statement;
        std::map<std::int64_t, Change> changes;
    };
    // The record says that it is incomplete; its kind is its own all the same.
    const Change noName = [](BadTransactionType& record) {
        record.m_employeeName = "";
        record.m_isIncomplete = true;
    };
    const Change noDate = [](BadTransactionType& record) {
        record.m_date = "";
        record.m_isIncomplete = true;
    };
    const Change noCheckNumber = [](BadTransactionType& record) {
        record.m_checkNumber = "";
        record.m_isIncomplete = true;
    };
    const Change noAmount = [](BadTransactionType& record) {
        record.m_amount = "";
        record.m_isIncomplete = true;
    };
    // Asked of the other family after the paychecks had nothing, or could not answer.
    const Change unread = [](BadTransactionType& record) { record.m_isIncomplete = true; };
    // When its amount cannot be read, the paycheck is not recognised as a direct deposit either.
    // It falls back to the number of a paycheck without one, "To Print", and its amount stays
    // empty.
    const Change noDirectDepositAmount = [](BadTransactionType& record) {
        record.m_isDirectDeposit = false;
        record.m_checkNumber = "To Print";
        record.m_amount = "";
        record.m_isIncomplete = true;
    };
    // A transaction that the paychecks do not have is looked up among the liability payments all the same.
    const Case cases[] = {
        {"SELECT name FROM abmc_employee", {{printed, noName}, {deposited, noName}}},
        {"SELECT employee_id FROM",
         {{printed, noName}, {deposited, noName}, {liability, noName}, {headerless, noName}}},
        {"SELECT transaction_date FROM es_paycheck_header",
         {{printed, noDate}, {deposited, noDate}, {headerless, unread}}},
        {"SELECT doc_num FROM es_liability_payment_header",
         {{liability, noCheckNumber}, {deposited, unread}, {headerless, unread}}},
        {"SELECT -(amount_amt) FROM es_paycheck_lineitem",
         {{printed, noAmount}, {deposited, noDirectDepositAmount}, {headerless, noAmount}}},
    };
    const auto before = Rows();
    // For example, refusing the document numbers of liability payments empties the number of
    // `liability`. `deposited` and `headerless` are merely marked incomplete, as they have no
    // number among the paychecks and are asked for there next; `printed` has one and is untouched.
    for (const auto& [statement, changes] : cases) {
        SCOPED_TRACE(statement);
        log.Clear();
        std::vector<BadTransactionType> described = expected;
        for (const auto& [id, change] : changes) change(described[IndexOf(id)]);
        FailSteps(statement);
        std::vector<BadTransactionType> found;

        // Each matching lookup is refused here, not just one, and the find must still succeed.
        EXPECT_TRUE(Find(found));
        standin::SetEmbeddedSqlGate({});
        EXPECT_THAT(found, UnorderedElementsAreArray(described));
        EXPECT_THAT(log.Texts(), Contains(HasSubstr("it was refused in: " + std::string(statement))));
        EXPECT_EQ(Rows(), before);
    }
}

TEST_F(DamagedCompany, FixRemovesTheDamagedTransactionsWhoseEmployeesCannotBeNamed) {
    const auto others = Rows(damaged);
    std::vector<BadTransactionType> described = Deleted(expected);
    // This changes the printed and the deposited paycheck. The headerless one has "N/A" because no
    // employee is known to look up, so the refused query does not touch it.
    for (BadTransactionType& record : described)
        if (record.m_type == Type::Paycheck && record.m_employeeName != "N/A") {
            record.m_employeeName = "";
            record.m_isIncomplete = true;
        }
    FailSteps("SELECT name FROM abmc_employee");
    std::vector<BadTransactionType> removed;

    EXPECT_TRUE(Fix(removed));
    standin::SetEmbeddedSqlGate({});
    EXPECT_THAT(removed, UnorderedElementsAreArray(described));
    EXPECT_EQ(Rows(), others);
}

TEST_F(DamagedCompany, OnceTheCommitIsThroughTheAnswerIsTrue) {
    const auto others = Rows(damaged);
    // Refuses just the step that follows the commit. The removal is in the file by then, so a
    // failed clean-up must not turn the answer into false.
    standin::SetEmbeddedSqlGate([](std::string_view step) { return step != "DROP TABLE numbers"; });
    std::vector<BadTransactionType> removed;

    EXPECT_TRUE(Fix(removed));
    EXPECT_THAT(removed, UnorderedElementsAreArray(Deleted(expected)));
    EXPECT_EQ(Rows(), others);
}

TEST_F(DamagedCompany, KilledAnywhereTheFileHoldsAllOfTheRepairOrNone) {
    const auto before = Rows();
    const auto repaired = Rows(damaged);
    // Counting refuses the COMMIT, so the company is still damaged when the first child starts.
    const std::size_t stepCount = StepCount(true);

    std::set<std::vector<std::string>> outcomes;
    for (std::size_t killed = 0; killed < stepCount; ++killed) {
        SCOPED_TRACE(killed);
        // The repair runs in a child process, so that the kill ends the child and leaves the test
        // alive to read the file.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The gate is asked before a step runs, so killing at index n leaves the steps before
            // n done and step n not begun. `count` lives in the closure, hence `mutable`.
            standin::SetEmbeddedSqlGate([killed, count = std::size_t{0}](std::string_view) mutable {
                if (count++ == killed) raise(SIGKILL);
                return true;
            });
            std::vector<BadTransactionType> removed;
            Fix(removed);
            // Leaves without running the parent's exit handlers or the fixture's destructor a
            // second time in the child.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that reached _exit was never killed, which would mean that the run had fewer
        // steps than were counted.
        ASSERT_TRUE(WIFSIGNALED(status));

        Reopen();
        const auto rows = Rows();
        EXPECT_TRUE(rows == before || rows == repaired);
        outcomes.insert(rows);
        // The file is repaired once a kill falls after the commit. Further runs would find no
        // damage to repair, so the loop ends here.
        if (rows == repaired) break;
    }
    // Both states must have been seen: the damaged one from kills up to the COMMIT, and the
    // repaired one from the kill at the DROP after it. A loop that met only one would prove
    // nothing about the other.
    EXPECT_EQ(outcomes.size(), 2);
}

// Its header is a paycheck's: it is a paycheck, of no employee.
TEST_F(SampleCompanyTest, AHeaderWithoutAnEmployeeIsAPaycheckOfNone) {
    // The second update finds the paycheck by its missing employee, so it depends on the first
    // having run. The document number is cleared as well, which is why "To Print" is expected
    // below.
    Sql("UPDATE es_paycheck_header SET employee_id = NULL, doc_num = NULL WHERE transaction_id = (SELECT "
        "min(transaction_id) FROM es_paycheck_header WHERE doc_num IS NOT NULL); UPDATE es_paycheck_lineitem "
        "SET next_target_id = NULL WHERE transaction_id = (SELECT min(transaction_id) FROM "
        "es_paycheck_header "
        "WHERE employee_id IS NULL) AND is_source_bool = 1");
    std::vector<BadTransactionType> found;

    ASSERT_TRUE(PayrollDataSync::DBFindBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), found));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].m_type, Type::Paycheck);
    EXPECT_EQ(found[0].m_employeeName, "N/A");
    EXPECT_EQ(found[0].m_checkNumber, "To Print");
    EXPECT_FALSE(found[0].m_isDirectDeposit);
}

TEST_F(SampleCompanyTest, ALineThatNamesItselfAsTheNextIsNoOrphan) {
    // The line is still named, by itself if by nothing else, so it does not count as an orphan
    // although its chain never ends.
    Sql("UPDATE es_paycheck_lineitem SET next_target_id = target_id WHERE target_id = (SELECT max(target_id) "
        "FROM es_paycheck_lineitem)");
    std::vector<BadTransactionType> found;

    ASSERT_TRUE(PayrollDataSync::DBFindBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), found));
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(HostTest, WithoutACompanyNothingRuns) {
    // Neither call may add a record, so one vector serves for both.
    std::vector<BadTransactionType> found;
    EXPECT_FALSE(PayrollDataSync::DBFindBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), found));
    EXPECT_FALSE(PayrollDataSync::DBDeleteBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), found));
    EXPECT_THAT(found, IsEmpty());
}

}  // namespace
