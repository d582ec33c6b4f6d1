// `velhost pay`, and the sync that sends what it left, killed at the writes of the company file or of the
// file-and-pay service's store, or with those writes failing: the file stays sound, every check is there
// whole or not at all, a failure says so, and a later run finishes the payment.

#include "faults/FaultRuns.h"
#include "support/CompanyTest.h"
#include "support/WriteFaults.h"

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Kind = WriteFault::Kind;

namespace {

/// What a payment leaves in the company file: each liability check newer than the sample company's with its
/// lines and the service's answers about it, without the ids drawn for them.
constexpr const char* kPayments = R"(
SELECT h.view_type, h.transaction_date, h.payee_id, h.account_id, h.doc_num, h.period_begin_date,
       h.period_end_date, h.is_epayment_bool, h.to_be_printed_bool,
       (SELECT group_concat(payroll_item_id || ' ' || amount_amt, ', ') FROM
           (SELECT * FROM es_liability_payment_lineitem l WHERE l.transaction_id = h.transaction_id
            ORDER BY target_id)),
       (SELECT group_concat(status || ' ' || ifnull(agency_ack_number, '') || ' ' || ifnull(message, ''), ', ')
           FROM (SELECT * FROM efile_history e WHERE e.transaction_id = h.transaction_id ORDER BY event_id))
FROM es_liability_payment_header h WHERE h.transaction_id > ? ORDER BY h.transaction_id
)";

/// And the forms that went with them, newer than the sample company's, as the service last answered about
/// them.
constexpr const char* kFiledForms = R"(
SELECT tax_form_template_id, period_begin_date, period_end_date, filed_date, status, confirmation_code,
       agency_ack_number, message
FROM payroll_tax_form WHERE tax_form_id > ? ORDER BY tax_form_id
)";

/// And in the service's store: every answer that it gave, one for each time a payment reached it.
constexpr const char* kAnswers = "SELECT agency, status_code, transaction_type FROM answer ORDER BY token";

/// How many points of a sweep to try: a point takes two or three runs of under half a second in the sanitizer
/// build. TAMSEL_FAULT_POINTS=all tries them all.
constexpr long kMostPoints = 4;

class PayUnderFaults : public testing::Test {
protected:
    PayUnderFaults() {
        for (const auto& [variable, value] : kGatewayCredentials) setenv(variable, value, 1);
        Velhost(made, {"new", "--employees", "1", "--years", "1"});
        sampleLast = RunSql(made.Path("company.db"), "SELECT last_id FROM es_id_sequence").at(0);
        sampleForms = RunSql(made.Path("company.db"), "SELECT max(tax_form_id) FROM payroll_tax_form").at(0);
        unpaid = Payments(made);
    }

    /// A day on which every kind of payment is owed.
    static std::vector<std::string> Arguments(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--today", "2024-03-28", "--yes"});
        return arguments;
    }
    static ProcessResult Velhost(const TempFolder& home, std::vector<std::string> arguments) {
        return RunVelhost(home, Arguments(std::move(arguments)));
    }

    /// What the list of scheduled liabilities shows, a line for each row.
    static std::vector<std::string> Liabilities(const TempFolder& home) {
        std::istringstream lines(Velhost(home, {"--csv", "show", "liabilities"}).out);
        std::vector<std::string> listed;
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) listed.push_back(line);
        return listed;
    }

    /// Rows of the scheduled liabilities, counted from 1, to tick together.
    struct Payment {
        std::vector<std::string> rows;
        bool isEPayment = false;
    };

    /// The first `count` rows that are paid this way.
    Payment PaidBy(const std::string& method, std::size_t count = 1) const {
        Payment payment{.isEPayment = method != "Check"};
        const std::vector<std::string> listed = Liabilities(made);
        for (std::size_t row = 0; row < listed.size() && payment.rows.size() < count; ++row) {
            std::istringstream fields(listed[row]);
            std::string field;
            for (int column = 0; column <= 4; ++column) std::getline(fields, field, ',');
            if (field == method) payment.rows.push_back(std::to_string(row + 1));
        }
        EXPECT_EQ(payment.rows.size(), count) << "rows paid by " << method;
        return payment;
    }

    /// Those of the rows that the start-up folder's company owes still, as it numbers them.
    std::vector<std::string> StillOwed(const TempFolder& home, const Payment& payment) const {
        const std::vector<std::string> before = Liabilities(made);
        const std::vector<std::string> now = Liabilities(home);
        std::vector<std::string> rows;
        for (const std::string& row : payment.rows)
            if (const auto found = std::ranges::find(now, before.at(std::stoul(row) - 1)); found != now.end())
                rows.push_back(std::to_string(found - now.begin() + 1));
        return rows;
    }

    std::vector<std::string> Payments(const TempFolder& home) const {
        std::vector<std::string> payments = RunSql(
            home.Path("company.db"), boost::replace_first_copy(std::string(kPayments), "?", sampleLast));
        for (std::string& form :
             RunSql(home.Path("company.db"),
                    boost::replace_first_copy(std::string(kFiledForms), "?", sampleForms)))
            payments.push_back("form " + std::move(form));
        for (std::string& answer : Answers(home)) payments.push_back("answer " + std::move(answer));
        return payments;
    }

    /// A run may have stopped before the service made its store.
    static std::vector<std::string> Answers(const TempFolder& home) {
        const std::string store = home.Path("company.db.gateway");
        if (!home.Has("company.db.gateway") ||
            RunSql(store, "SELECT count(*) FROM sqlite_master WHERE name = 'answer'").at(0) == "0")
            return {};
        return RunSql(store, kAnswers);
    }

    /// What a user does afterwards: pays again what was not recorded, and, for an e-payment, gets the
    /// service's answers, which also sends one that is still to be sent. A single check is there whole or not
    /// at all.
    void Finish(const TempFolder& home, const std::vector<std::string>& payments,
                const Payment& payment) const {
        std::vector<std::string> rows = payments == unpaid        ? payment.rows
                                        : payment.rows.size() > 1 ? StillOwed(home, payment)
                                                                  : std::vector<std::string>();
        if (!rows.empty()) {
            rows.insert(rows.begin(), "pay");
            const ProcessResult pay = Velhost(home, rows);
            EXPECT_EQ(pay.exitCode, 0) << pay.err;
        }
        if (!payment.isEPayment) return;
        const ProcessResult sync = Velhost(home, {"open", "velw:fileandpay_sync"});
        EXPECT_EQ(sync.exitCode, 0) << sync.err;
    }

    /// Pays, with the fault at each of the points spread over the calls that write to the store of the
    /// start-up folder, and then finishes the payment.
    void Sweep(const Payment& payment, const std::string& store, Kind kind) const {
        std::vector<std::string> pay = payment.rows;
        pay.insert(pay.begin(), "pay");
        const auto clean = CopyOf(made);
        EXPECT_EQ(Velhost(*clean, pay).exitCode, 0);
        const std::vector<std::string> paid = Payments(*clean);
        ASSERT_NE(paid, unpaid);
        Finish(*clean, paid, payment);
        ASSERT_EQ(Payments(*clean), paid);
        Sweep(made, pay, store, kind, paid,
              [&](const TempFolder& home, const std::vector<std::string>& payments) {
                  Finish(home, payments, payment);
              });
    }

    /// Runs velhost with the arguments on copies of `start`, with the fault at each of the points spread over
    /// the calls that write to `store`. Whatever the fault, the file is sound, each check is there whole or
    /// not at all, a run that ends with success has done the work and one that fails says so, and `finish`
    /// then leaves the payments as `done`: as though nothing had gone wrong.
    void Sweep(const TempFolder& start, const std::vector<std::string>& arguments, const std::string& store,
               Kind kind, const std::vector<std::string>& done,
               const std::function<void(const TempFolder&, const std::vector<std::string>&)>& finish) const {
        const auto counted = CopyOf(start);
        const long calls = CountVelhostWrites(*counted, {counted->Path(store)}, Arguments(arguments));
        ASSERT_GT(calls, 0);

        for (const long call : Spread(calls, MostPoints(kMostPoints))) {
            const WriteFault fault{kind, call};
            SCOPED_TRACE(testing::PrintToString(arguments) + ", " + Describe(fault) + " of " +
                         std::to_string(calls) + " to " + store);
            const auto home = CopyOf(start);

            const ProcessResult run =
                RunVelhostWithFault(*home, {home->Path(store)}, fault, Arguments(arguments));

            EXPECT_THAT(Flaws(home->Path("company.db")), IsEmpty());
            const std::vector<std::string> payments = Payments(*home);
            if (kind == Kind::Kill) {
                EXPECT_EQ(run.exitCode, 128 + SIGKILL);
            } else if (run.exitCode == 0) {
                EXPECT_EQ(payments, done) << run.err;
            } else {
                // The credentials are given, and so a failure that blames them misleads.
                EXPECT_THAT(run.err, AllOf(Not(IsEmpty()), Not(HasSubstr("credentials"))));
            }
            finish(*home, payments);
            EXPECT_EQ(Payments(*home), done);
        }
    }

    /// The folder's company is replaced after one of its e-payments was answered: by a backup from before the
    /// payment, or by a company made anew. Its next check has the record number of the one that was paid, and
    /// the service's store holds that one's answer.
    void Replace(bool byBackup) {
        const std::string backup = made.Path("backup.db");
        std::filesystem::copy_file(made.Path("company.db"), backup);
        ASSERT_EQ(Velhost(made, {"pay", PaidBy("E-pay").rows.at(0)}).exitCode, 0);
        std::filesystem::remove(made.Path("company.db"));
        if (byBackup) {
            std::filesystem::rename(backup, made.Path("company.db"));
        } else {
            std::filesystem::remove(backup);
            Velhost(made, {"new", "--employees", "1", "--years", "1"});
        }
        ASSERT_EQ(RunSql(made.Path("company.db"), "SELECT last_id FROM es_id_sequence").at(0), sampleLast);
        unpaid = Payments(made);
    }

    TempFolder made;
    /// The last id that the sample company drew.
    std::string sampleLast;
    /// The last of the sample company's filed forms.
    std::string sampleForms;
    /// Before any payment.
    std::vector<std::string> unpaid;
};

TEST_F(PayUnderFaults, ChecksKilledOrFailingAtAnyWrite) {
    for (const Kind kind : {Kind::Kill, Kind::Fail, Kind::DiskFull})
        Sweep(PaidBy("Check"), "company.db", kind);
    // The second check may fail once the first is recorded: the run must say that it did not pay them all.
    Sweep(PaidBy("Check", 2), "company.db", Kind::Fail);
}

TEST_F(PayUnderFaults, AnEPaymentKilledOrFailingAtAnyWriteOfTheCompanyOrOfTheService) {
    Sweep(PaidBy("E-pay"), "company.db", Kind::Kill);
    Sweep(PaidBy("E-pay"), "company.db.gateway", Kind::Kill);
    Sweep(PaidBy("E-pay"), "company.db", Kind::Fail);
    Sweep(PaidBy("E-pay"), "company.db.gateway", Kind::DiskFull);
}

TEST_F(PayUnderFaults, AnEPaymentWithItsFormKilledAtAnyWriteOfTheCompanyOrOfTheService) {
    Sweep(PaidBy("E-pay/file"), "company.db", Kind::Kill);
    Sweep(PaidBy("E-pay/file"), "company.db.gateway", Kind::Kill);
}

TEST_F(PayUnderFaults, AnEPaymentKilledAtAnyWriteInAFolderWhoseCompanyWasRestored) {
    Replace(true);
    Sweep(PaidBy("E-pay"), "company.db", Kind::Kill);
    Sweep(PaidBy("E-pay"), "company.db.gateway", Kind::Kill);
}

TEST_F(PayUnderFaults, AnEPaymentKilledAtAnyWriteInAFolderWhoseCompanyWasMadeAnew) {
    Replace(false);
    Sweep(PaidBy("E-pay"), "company.db", Kind::Kill);
    Sweep(PaidBy("E-pay/file"), "company.db.gateway", Kind::Kill);
}

TEST_F(PayUnderFaults, AnEPaymentLeftUnsentGoesWithTheNextSyncAndOnlyOnce) {
    const std::vector<std::string> pay = Arguments({"pay", PaidBy("E-pay").rows.at(0)});

    // Stopped once its check is recorded, before the service has it.
    const auto unsent = CopyOf(made);
    RunVelhostWithFault(*unsent, {unsent->Path("company.db.gateway")}, {Kind::Kill, 1}, pay);
    EXPECT_THAT(Payments(*unsent), testing::Contains(testing::EndsWith("|")));
    const ProcessResult sent = Velhost(*unsent, {"open", "velw:fileandpay_sync"});
    EXPECT_THAT(sent.err, HasSubstr("E-payment of 685.62 to United States Treasury: Paid"));
    const ProcessResult again = Velhost(*unsent, {"open", "velw:fileandpay_sync"});
    EXPECT_THAT(again.err, Not(HasSubstr("E-payment")));

    // Stopped once the service has it, before its answer is kept: the next sync keeps the answer and sends
    // nothing.
    const auto counted = CopyOf(made);
    const long calls = CountVelhostWrites(*counted, {counted->Path("company.db")}, pay);
    const auto answered = CopyOf(made);
    RunVelhostWithFault(*answered, {answered->Path("company.db")}, {Kind::Kill, calls}, pay);
    EXPECT_THAT(Payments(*answered), testing::Contains(testing::EndsWith("|")));
    EXPECT_THAT(Answers(*answered), testing::SizeIs(1));
    const ProcessResult kept = Velhost(*answered, {"open", "velw:fileandpay_sync"});
    EXPECT_THAT(kept.err, Not(HasSubstr("E-payment")));

    EXPECT_EQ(Payments(*answered), Payments(*unsent));
    EXPECT_THAT(Answers(*answered), testing::SizeIs(1));
}

TEST_F(PayUnderFaults, TheSyncThatSendsAWaitingEPaymentKilledOrFailingAtAnyWrite) {
    const Payment payment = PaidBy("E-pay");
    const std::vector<std::string> pay = Arguments({"pay", payment.rows.at(0)});
    const auto waiting = CopyOf(made);
    RunVelhostWithFault(*waiting, {waiting->Path("company.db.gateway")}, {Kind::Kill, 1}, pay);
    const auto clean = CopyOf(made);
    EXPECT_EQ(RunVelhost(*clean, pay).exitCode, 0);
    const std::vector<std::string> sync = {"open", "velw:fileandpay_sync"};

    for (const std::string store : {"company.db", "company.db.gateway"})
        for (const Kind kind : {Kind::Kill, Kind::DiskFull})
            Sweep(*waiting, sync, store, kind, Payments(*clean), [&](const TempFolder& home, const auto&) {
                const ProcessResult again = Velhost(home, sync);
                EXPECT_EQ(again.exitCode, 0) << again.err;
            });
}

}  // namespace
