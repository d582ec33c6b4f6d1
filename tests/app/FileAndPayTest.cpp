// The host's side of the file-and-pay gateway, worked through velhost as a user works it.

#include "support/CompanyTest.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

namespace {

// Each test has a folder of its own with a newly made sample company. The service keeps its
// answers next to it in company.db.gateway, which outlives a replaced company.db; several tests
// depend on that.
class FileAndPay : public testing::Test {
protected:
    // The sample comes with e-file history and filed forms of its own. The highest ids are noted
    // before a test does anything, so that History and Filings can leave those rows out; an empty
    // table gives 0.
    FileAndPay() {
        GiveCredentials();
        Velhost({"new", "--employees", "2", "--years", "1"});
        m_sampleEvents =
            RunSql(home.Path("company.db"), "SELECT coalesce(max(event_id), 0) FROM efile_history").at(0);
        m_sampleForms =
            RunSql(home.Path("company.db"), "SELECT coalesce(max(tax_form_id), 0) FROM payroll_tax_form")
                .at(0);
    }

    // The credentials are set in the environment of the test process, where the velhost runs it
    // starts find them. The constructor sets them again for each test, so one that took them away
    // does not affect the next.
    static void GiveCredentials() {
        for (const auto& [variable, value] : kGatewayCredentials) setenv(variable, value, 1);
    }
    static void TakeCredentials() {
        for (const auto& [variable, value] : kGatewayCredentials) unsetenv(variable);
    }

    /// A day on which the first quarter's unemployment taxes are owed, and paid with their form.
    ProcessResult Velhost(std::vector<std::string> arguments) const {
        // The options go in front because velhost takes them before the command. The fixed day
        // keeps the due liabilities and the filing dates the same on each run.
        arguments.insert(arguments.begin(), {"--today", "2024-03-28", "--yes"});
        return RunVelhost(home, std::move(arguments));
    }

    /// The first row of the scheduled liabilities that is paid this way, counted from 1.
    std::string RowPaidBy(const std::string& method) const {
        // The CSV output is split at each comma and the fifth field is compared, so no field up to
        // that one may hold a comma itself. The heading line is dropped first, which makes row 1
        // the first liability, as the pay command counts them.
        std::istringstream lines(Velhost({"--csv", "show", "liabilities"}).out);
        std::string line;
        std::getline(lines, line);
        for (int row = 1; std::getline(lines, line); ++row) {
            std::istringstream fields(line);
            std::string field;
            for (int column = 0; column <= 4; ++column) std::getline(fields, field, ',');
            if (field == method) return std::to_string(row);
        }
        // This marks the test as failed but lets it go on, with a row number that the list does
        // not have.
        ADD_FAILURE() << "no row is paid by " << method;
        return "0";
    }

    /// The answers kept since the sample company was made with its own history.
    std::vector<std::string> History() const {
        // The second column is 1 when the answer's reference is the submission kept for its check,
        // and 0 when it is another's. An accepted payment thus reads
        // AgencyAck|1|AK0000000001|Accepted by the agency.
        return RunSql(
            home.Path("company.db"),
            "SELECT status, reference = (SELECT submission_id FROM efile_submission s"
            " WHERE s.transaction_id = h.transaction_id), agency_ack_number, message FROM efile_history h"
            " WHERE event_id > " +
                m_sampleEvents + " ORDER BY event_id");
    }

    /// The forms filed since the sample company was made with its own, by the rules' name of their template.
    std::vector<std::string> Filings() const {
        // The columns are joined with bars in this order, and an empty one still leaves its bar: a
        // refused form reads AgencyReject||| before its message, with neither confirmation code
        // nor acknowledgement.
        return RunSql(home.Path("company.db"),
                      "SELECT t.rules_form_template_id, f.period_begin_date, f.period_end_date, f.filed_date,"
                      " f.status, f.confirmation_code, f.agency_ack_number, f.message"
                      " FROM payroll_tax_form f JOIN payroll_tax_form_template t USING (tax_form_template_id)"
                      " WHERE f.tax_form_id > " +
                          m_sampleForms + " ORDER BY f.tax_form_id");
    }

    /// The newest row of the pane of filed forms, which gets the service's answers first.
    std::string NewestEFiling() const {
        // The first line read is the heading, which the second read replaces with the newest row.
        std::istringstream lines(Velhost({"--csv", "show", "e-filings"}).out);
        std::string line;
        std::getline(lines, line);
        std::getline(lines, line);
        return line;
    }

    /// How many liability checks the company file holds.
    std::string LiabilityChecks() const {
        return RunSql(home.Path("company.db"), "SELECT count(*) FROM es_liability_payment_header").at(0);
    }

    // The record number of the newest check, taken as the highest transaction id. A company file
    // that is replaced can give the same number to another check.
    std::string NewestCheck() const {
        return RunSql(home.Path("company.db"), "SELECT max(transaction_id) FROM es_liability_payment_header")
            .at(0);
    }

    /// Pays the row while the service cannot keep its answers, and so has nothing: its check is recorded and
    /// waits for the next sync.
    void PayUnsent(const std::string& row) const {
        // A folder under the store's name keeps the service from opening its file there. A store
        // that already exists is moved aside and put back afterwards, so its earlier answers are
        // still there for the next sync.
        const std::string store = home.Path("company.db.gateway");
        const bool hadStore = std::filesystem::exists(store);
        if (hadStore) std::filesystem::rename(store, store + ".away");
        std::filesystem::create_directory(store);
        const ProcessResult paid = Velhost({"pay", row});
        // These are expectations and not assertions, so the store is put back even when one of
        // them fails.
        EXPECT_EQ(paid.exitCode, 1);
        EXPECT_THAT(paid.err, HasSubstr("could not be sent to the file-and-pay service"));
        // This removes the folder only while it is empty, and it has to go before the real store
        // can take its name again.
        std::filesystem::remove(store);
        if (hadStore) std::filesystem::rename(store + ".away", store);
    }

    /// Neither the company file, the gateway's answers nor the log holds a key.
    void ExpectNoSecretKept() const {
        for (const char* file : {"company.db", "company.db.gateway", "velhost.log"})
            for (const auto& [variable, value] : kGatewayCredentials)
                EXPECT_THAT(home.Read(file), Not(HasSubstr(value))) << file;
    }

    TempFolder home;
    // Both marks stay as the text that the query returned, since they are only joined into further
    // queries.
    std::string m_sampleEvents;
    std::string m_sampleForms;
};

// Follows one answer through the three places that must agree: the history of the check, the sync
// token in the preferences and the count that the sync reports.
TEST_F(FileAndPay, AnEPaymentIsSentWhenItsCheckIsRecordedAndSyncKeepsOnlyNewerAnswers) {
    const ProcessResult paid = Velhost({"pay", RowPaidBy("E-pay")});
    EXPECT_EQ(paid.exitCode, 0) << paid.err;
    // The pattern has to match the whole output, so both ends let other lines through.
    EXPECT_THAT(paid.err,
                MatchesRegex("(.|\n)*E-payment of [0-9,.]+ to United States Treasury: Paid \\(Agency "
                             "accepted\\), acknowledgement AK0000000001\n(.|\n)*"));
    EXPECT_THAT(History(), ElementsAre("AgencyAck|1|AK0000000001|Accepted by the agency."));

    // The answer is on the check already: the first sync only moves the token on.
    const ProcessResult first = Velhost({"open", "velw:fileandpay_sync"});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.err, "Answers from the file-and-pay service: 1\n");
    EXPECT_THAT(History(), testing::SizeIs(1));
    // The token stands at the last answer received. With it at 1 the next sync is given nothing,
    // which is why that one reports 0.
    EXPECT_THAT(RunSql(home.Path("company.db"), "SELECT sync_token FROM preferences"), ElementsAre("1"));
    EXPECT_EQ(Velhost({"open", "velw:fileandpay_sync"}).err, "Answers from the file-and-pay service: 0\n");

    // An answer that this company file has not seen yet, such as one given to another copy of it.
    RunSql(home.Path("company.db"), "DELETE FROM efile_history WHERE event_id > " + m_sampleEvents);
    // Deleting the history is not enough: with the token still at 1 the service would not give the
    // answer again.
    RunSql(home.Path("company.db"), "UPDATE preferences SET sync_token = '0'");
    EXPECT_EQ(Velhost({"open", "velw:fileandpay_sync"}).err, "Answers from the file-and-pay service: 1\n");
    EXPECT_THAT(History(), ElementsAre("AgencyAck|1|AK0000000001|Accepted by the agency."));
    ExpectNoSecretKept();
}

// The payment is refused before its check is made. A check without a payment behind it would make
// the liability count as paid.
TEST_F(FileAndPay, AnEPaymentThatCannotGoOutFromHereIsNotRecorded) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "VELHOST_GATEWAY_SENDER_ID, VELHOST_GATEWAY_SUBSCRIPTION_KEY and VELHOST_GATEWAY_SERVICE_KEY"},
        {"UPDATE account SET routing_number = '' WHERE routing_number <> ''",
         "the bank account Checking, from which liabilities are paid, lacks its account number, routing "
         "number or e-payment type"},
    };
    const std::string checks = LiabilityChecks();
    for (const auto& [change, reason] : cases) {
        SCOPED_TRACE(reason);
        // The empty change stands for the case without credentials; any other text is run as SQL
        // on the company file.
        if (*change == '\0')
            TakeCredentials();
        else
            RunSql(home.Path("company.db"), change);
        for (const std::string method : {"E-pay", "E-pay/file"}) {
            const std::string row = RowPaidBy(method);
            const ProcessResult paid = Velhost({"pay", row});
            EXPECT_EQ(paid.exitCode, 1) << method;
            EXPECT_THAT(paid.err, HasSubstr("velhost: no e-payment was recorded: ")) << method;
            // Only the plain e-payment is held to the exact reason. For a payment with a form the
            // common start of the message is enough.
            if (method == "E-pay") {
                EXPECT_THAT(paid.err, HasSubstr(reason));
            }
            // The number of checks is the same and the liability is still in its old row, so it is
            // still owed and can be paid later.
            EXPECT_EQ(LiabilityChecks(), checks) << method;
            EXPECT_EQ(RowPaidBy(method), row) << method;
        }
        // The next case needs the credentials back, or it would fail for the lack of them and not
        // for its own reason.
        GiveCredentials();
    }
    EXPECT_THAT(History(), testing::IsEmpty());
}

TEST_F(FileAndPay, ASyncWhoseEPaymentIsRejectedKeepsItsErrorsAndFails) {
    // The check has to be recorded while the bank account is still complete. With the routing
    // number gone, pay would refuse to record it and the sync would have nothing to send.
    PayUnsent(RowPaidBy("E-pay"));
    RunSql(home.Path("company.db"), "UPDATE account SET routing_number = '' WHERE routing_number <> ''");
    const ProcessResult sync = Velhost({"open", "velw:fileandpay_sync"});
    EXPECT_EQ(sync.exitCode, 1) << sync.err;
    EXPECT_THAT(sync.err,
                HasSubstr("Rejected (Agency rejected). Rejected by the agency. The payment names no bank "
                          "account to pay from. Choose a bank account with its account and routing "
                          "numbers."));
    EXPECT_THAT(sync.err, HasSubstr("to United States Treasury was rejected: "
                                    "Rejected by the agency. The payment names no bank account"));
    EXPECT_THAT(sync.err,
                HasSubstr("Its check is recorded with this answer and does not go out again; until the "
                          "check is voided in the company file, the liabilities count it as paid."));
    // The two counts are separate: no answers were waiting when the sync asked, and the refusal
    // came back for the payment that it then sent.
    EXPECT_THAT(sync.err, testing::EndsWith("Answers from the file-and-pay service: 0\n"
                                            "E-payments sent: 1, not paid: 1\n"));
    // The 1 shows that the refusal belongs to this check's submission, and the empty field after
    // it that there is no acknowledgement number.
    EXPECT_THAT(History(), ElementsAre(AllOf(HasSubstr("AgencyReject|1||"), HasSubstr("no bank account"))));

    // Its answer is on its check now, and the next sync sends nothing.
    const ProcessResult again = Velhost({"open", "velw:fileandpay_sync"});
    // The refusal now comes back as a waiting answer. It is already on the check, so it is counted
    // but neither kept twice nor reported as a new failure.
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.err, "Answers from the file-and-pay service: 1\n");
    ExpectNoSecretKept();
}

// A check's record number does not identify its payment. Were answers matched by that number
// alone, the new check would take the old one's acceptance and its own payment would never go out.
TEST_F(FileAndPay, AnAnswerLandsOnlyOnTheCheckWhoseSubmissionItAnswers) {
    // The row is looked up before the payment, which changes the list. It fits both later company
    // files as well, since each starts from the state before the payment.
    const std::string row = RowPaidBy("E-pay");
    const std::string backup = home.Path("backup.db");
    std::filesystem::copy_file(home.Path("company.db"), backup);
    ASSERT_EQ(Velhost({"pay", row}).exitCode, 0);
    ASSERT_THAT(History(), ElementsAre("AgencyAck|1|AK0000000001|Accepted by the agency."));
    const std::string paidCheck = NewestCheck();

    // The same folder then holds a company made anew, or the backup from before the payment: either gives
    // its next check the record number of the check that was paid.
    for (const bool restored : {false, true}) {
        SCOPED_TRACE(restored ? "restored" : "made anew");
        // Only the company file is replaced. The service's store stays, and with it the answer
        // about the first payment.
        std::filesystem::remove(home.Path("company.db"));
        if (restored)
            std::filesystem::copy_file(backup, home.Path("company.db"));
        else
            ASSERT_EQ(Velhost({"new", "--employees", "2", "--years", "1"}).exitCode, 0);
        PayUnsent(row);
        // The test proves something only if the numbers are equal, so this is checked before the
        // sync.
        EXPECT_EQ(NewestCheck(), paidCheck);

        // The answer about the paid check is not this one's: the sync sends this one, which gets its own.
        const ProcessResult sync = Velhost({"open", "velw:fileandpay_sync"});
        EXPECT_EQ(sync.exitCode, 0) << sync.err;
        EXPECT_THAT(sync.err, HasSubstr("to United States Treasury: Paid (Agency accepted)"));
        // The check has one answer, with a number other than the first payment's. Which number it
        // is depends on what the service has answered before, so the pattern leaves it open.
        EXPECT_THAT(History(),
                    ElementsAre(AllOf(MatchesRegex("AgencyAck\\|1\\|AK[0-9]+\\|Accepted by the agency."),
                                      Not(HasSubstr("AK0000000001")))));
        // A restored file is the same company, which is given the paid check's answer again: it fits no
        // check, and is kept aside. A company made anew is not given it at all.
        EXPECT_EQ(sync.err.find("fits no check of this company file") != std::string::npos, restored)
            << sync.err;
        // The restored file keeps one stray answer, that of the first payment. The new company has
        // none, which reads as 0 and an empty number.
        EXPECT_THAT(RunSql(home.Path("company.db"),
                           "SELECT count(*), coalesce(max(agency_ack_number), '') FROM efile_stray_answer"),
                    ElementsAre(restored ? "1|AK0000000001" : "0|"));
        // A stray answer is reported once: the token has moved past it, so the next sync does not
        // bring it up again.
        const ProcessResult again = Velhost({"open", "velw:fileandpay_sync"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_THAT(again.err, Not(HasSubstr("fits no check")));
    }
}

// The token may move past an answer only when that answer has been kept. If it moved on after a
// failed read, the service would not give the answer again and the check would stay without it.
TEST_F(FileAndPay, AnAnswerWhoseCheckCannotBeReadIsAskedForAgain) {
    ASSERT_EQ(Velhost({"pay", RowPaidBy("E-pay")}).exitCode, 0);
    const std::string check = NewestCheck();
    const std::string where = " WHERE transaction_id = " + check;
    // The link from the check to its first line is saved here, so that the damage below can be
    // undone exactly.
    const std::string firstLine =
        RunSql(home.Path("company.db"), "SELECT target_id FROM es_liability_payment_header" + where).at(0);
    // The check now points to a line that does not exist, and the token goes back to 0 so that the
    // service gives the answer again.
    RunSql(home.Path("company.db"), "UPDATE es_liability_payment_header SET target_id = 999999999" + where +
                                        "; UPDATE preferences SET sync_token = '0'");
    const ProcessResult sync = Velhost({"open", "velw:fileandpay_sync"});
    EXPECT_EQ(sync.exitCode, 1);
    EXPECT_THAT(sync.err,
                HasSubstr("the liability check " + check + " cannot be read from the company file"));
    // The token is still 0, so the sync after the mending below receives the same answer.
    EXPECT_THAT(RunSql(home.Path("company.db"), "SELECT sync_token FROM preferences"), ElementsAre("0"));

    RunSql(home.Path("company.db"),
           "UPDATE es_liability_payment_header SET target_id = " + firstLine + where);
    EXPECT_EQ(Velhost({"open", "velw:fileandpay_sync"}).err, "Answers from the file-and-pay service: 1\n");
    EXPECT_THAT(RunSql(home.Path("company.db"), "SELECT sync_token FROM preferences"), ElementsAre("1"));
}

// Here the check has no answer yet, so the failure comes in the sending half of the sync. The
// payment must be neither sent nor dropped, and goes out once its check can be read.
TEST_F(FileAndPay, AnUnsentEPaymentThatCannotBeReadFailsTheSyncUntilItCan) {
    PayUnsent(RowPaidBy("E-pay"));
    const std::string check = NewestCheck();
    const std::string where = " WHERE transaction_id = " + check;
    const std::string firstLine =
        RunSql(home.Path("company.db"), "SELECT target_id FROM es_liability_payment_header" + where).at(0);
    // The token is left alone here, as the service has no answer to give for a payment that never
    // reached it.
    RunSql(home.Path("company.db"), "UPDATE es_liability_payment_header SET target_id = 999999999" + where);
    const ProcessResult sync = Velhost({"open", "velw:fileandpay_sync"});
    EXPECT_EQ(sync.exitCode, 1);
    EXPECT_THAT(sync.err,
                HasSubstr("the liability check " + check + " cannot be read from the company file"));
    // Nothing was written for the check, so the next sync still finds it unsent.
    EXPECT_THAT(History(), testing::IsEmpty());

    RunSql(home.Path("company.db"),
           "UPDATE es_liability_payment_header SET target_id = " + firstLine + where);
    const ProcessResult again = Velhost({"open", "velw:fileandpay_sync"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    // The payment that was held back is sent exactly once.
    EXPECT_THAT(again.err, HasSubstr("E-payments sent: 1, not paid: 0"));
}

// An unreadable history must not pass for an empty one: a payment that was answered long ago would
// look unsent and go out a second time.
TEST_F(FileAndPay, AnEPaymentWhoseAnswersCannotBeReadIsNeverSent) {
    // The sample's e-payments were answered, but what the file holds of their answers cannot be read.
    const std::string row = RowPaidBy("E-pay");
    // The renamed column makes each query for the message fail while the rows themselves stay. The
    // row to pay is looked up before this, from the whole file.
    RunSql(home.Path("company.db"), "ALTER TABLE efile_history RENAME COLUMN message TO note");
    // The store may not have been made yet, which counts as no answers, just like an empty table.
    const auto answersGiven = [&] {
        return std::filesystem::exists(home.Path("company.db.gateway"))
                   ? RunSql(home.Path("company.db.gateway"), "SELECT count(*) FROM answer").at(0)
                   : "0";
    };
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"open", "velw:fileandpay_sync"}, {"pay", row}}) {
        SCOPED_TRACE(command.front());
        const ProcessResult run = Velhost(command);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr("answers of the file-and-pay service about the liability check"));
        // This is checked after each command, so neither the sync nor the payment may have reached
        // the service.
        EXPECT_EQ(answersGiven(), "0");
    }
}

TEST_F(FileAndPay, WithoutCredentialsTheServiceRefusesTheSyncAndSaysSo) {
    // The sample was made with the credentials in place, so only the sync runs without them.
    TakeCredentials();
    const ProcessResult sync = Velhost({"open", "velw:fileandpay_sync"});
    EXPECT_EQ(sync.exitCode, 1);
    EXPECT_THAT(sync.err,
                HasSubstr("The file-and-pay service refused the connection: check its credentials."));
    GiveCredentials();
}

TEST_F(FileAndPay, APaymentThatGoesWithItsFormIsSentTogetherWithTheForm) {
    const ProcessResult paid = Velhost({"pay", RowPaidBy("E-pay/file")});
    EXPECT_EQ(paid.exitCode, 0) << paid.err;
    EXPECT_THAT(paid.err, HasSubstr("to Employment Development Department: Paid (Agency accepted)"));
    // The check gets a single answer, although the submission carried both a payment and a form.
    EXPECT_THAT(History(), ElementsAre(MatchesRegex("AgencyAck\\|1\\|AK[0-9]+\\|Accepted by the agency.")));
    // A payment and a filing, which the service gave a filing id.
    EXPECT_THAT(
        RunSql(home.Path("company.db.gateway"), "SELECT agency, transaction_type, filing_id > 0 FROM answer"),
        ElementsAre("CA-EDD|3|1"));
    ExpectNoSecretKept();
}

TEST_F(FileAndPay, ACompanyFileOfTheVersionBeforePaysAndSyncsOnceItIsOpened) {
    // The row is found while the file still has its present form, so the first velhost run on the
    // older one is the payment itself.
    const std::string row = RowPaidBy("E-pay/file");
    const std::string made = home.Path("made.db");
    std::filesystem::copy_file(home.Path("company.db"), made);
    // Before the service's answers were kept by submission; and with them, as one version made them without
    // saying so.
    for (const char* before : {"DROP TABLE efile_submission; DROP TABLE efile_stray_answer; "
                               "DROP INDEX payroll_tax_form_by_filing; "
                               "ALTER TABLE payroll_tax_form DROP COLUMN filing_id; PRAGMA user_version = 1",
                               "PRAGMA user_version = 1"}) {
        SCOPED_TRACE(before);
        // Each round starts with an empty service. An answer left from the first round would
        // otherwise add to the count of 1 expected below.
        std::filesystem::remove(home.Path("company.db.gateway"));
        std::filesystem::copy_file(made, home.Path("company.db"),
                                   std::filesystem::copy_options::overwrite_existing);
        // The file now says version 1. In the first round the tables, the index and the column are
        // gone and have to be made; in the second they exist already, and opening the file must
        // not fail on them.
        RunSql(home.Path("company.db"), before);

        const ProcessResult paid = Velhost({"pay", row});
        EXPECT_EQ(paid.exitCode, 0) << paid.err;
        EXPECT_THAT(History(),
                    ElementsAre(MatchesRegex("AgencyAck\\|1\\|AK[0-9]+\\|Accepted by the agency.")));
        EXPECT_THAT(Filings(), ElementsAre(HasSubstr("|AgencyAck|AK")));
        const ProcessResult sync = Velhost({"open", "velw:fileandpay_sync"});
        EXPECT_EQ(sync.exitCode, 0) << sync.err;
        EXPECT_EQ(sync.err, "Answers from the file-and-pay service: 1\n");
        // The sync gives the same answer again, and the form is still listed once.
        EXPECT_THAT(Filings(), ElementsAre(HasSubstr("|AgencyAck|AK")));
        // Both rounds end at version 2, whichever state the file was in before.
        EXPECT_THAT(RunSql(home.Path("company.db"), "PRAGMA user_version"), ElementsAre("2"));
    }
}

TEST_F(FileAndPay, TheFormThatGoesWithAPaymentIsListedWithTheServicesNewestAnswer) {
    ASSERT_EQ(Velhost({"pay", RowPaidBy("E-pay/file")}).exitCode, 0);
    // The filing covers January to March and is dated on the fixed day of the run. Once accepted,
    // it has the acknowledgement number as its confirmation code too. The matcher allows exactly
    // one row, so a second copy of the form fails it.
    const auto filed = ElementsAre(
        "CA-DE9|2024-01-01|2024-03-31|2024-03-28|AgencyAck|AK0000000001|AK0000000001|Accepted by the "
        "agency.");
    EXPECT_THAT(Filings(), filed);
    // The pane shows the same filing in its own words and date forms: 2024-03-28 becomes
    // 03/28/2024, and AgencyAck becomes Agency accepted.
    EXPECT_EQ(NewestEFiling(),
              "03/28/2024,Agency accepted,Form DE 9 (Employment Development Department),"
              "01/01/24 - 03/31/24,AK0000000001,AK0000000001,History");

    // The company file holds an older word on the form than the service's newest, or none: such as when the
    // service has moved on since, or a run stopped before it kept the form.
    for (const char* older : {"UPDATE payroll_tax_form SET status = 'EFESubmit', agency_ack_number = ''",
                              "DELETE FROM payroll_tax_form"}) {
        SCOPED_TRACE(older);
        // The first change leaves the row with an older status, which the sync must update in
        // place. The second removes the row, which must be made again from the service's answer
        // alone.
        RunSql(home.Path("company.db"), std::string(older) + " WHERE tax_form_id > " + m_sampleForms);
        // With the token at 0 the service gives its answer again, and the form is brought up to
        // date from it.
        RunSql(home.Path("company.db"), "UPDATE preferences SET sync_token = '0'");
        EXPECT_EQ(Velhost({"open", "velw:fileandpay_sync"}).err,
                  "Answers from the file-and-pay service: 1\n");
        EXPECT_THAT(Filings(), filed);
    }
    // The answer was received three times in all, but the check's history holds it once.
    EXPECT_THAT(History(), testing::SizeIs(1));
}

TEST_F(FileAndPay, AFormThatTheServiceRefusesIsListedWithItsRefusalAndNoConfirmation) {
    // As with a plain payment, the check is recorded first and the routing number cleared
    // afterwards, so that the refusal comes from the service and not from the pay command.
    PayUnsent(RowPaidBy("E-pay/file"));
    RunSql(home.Path("company.db"), "UPDATE account SET routing_number = '' WHERE routing_number <> ''");
    EXPECT_EQ(Velhost({"open", "velw:fileandpay_sync"}).exitCode, 1);
    // The confirmation code and the acknowledgement are both empty, which gives the three bars in
    // a row. The end of the message is left open, since the reason follows it.
    EXPECT_THAT(Filings(),
                ElementsAre(testing::StartsWith(
                    "CA-DE9|2024-01-01|2024-03-31|2024-03-28|AgencyReject|||Rejected by the agency.")));
    EXPECT_THAT(NewestEFiling(), testing::StartsWith("03/28/2024,Agency rejected,Form DE 9"));
}

// A form listed before its submission arrives would show as filed when nobody has received it. Its
// check is recorded at once, but the form only after the sending succeeds.
TEST_F(FileAndPay, AFormIsKeptOnceItsSubmissionReachesTheService) {
    // The service cannot keep its answers, and so has nothing.
    std::filesystem::create_directory(home.Path("company.db.gateway"));
    const ProcessResult paid = Velhost({"pay", RowPaidBy("E-pay/file")});
    EXPECT_EQ(paid.exitCode, 1);
    EXPECT_THAT(paid.err, HasSubstr("could not be sent to the file-and-pay service"));
    // This has to be checked between the failed sending and the sync, while the check is waiting.
    EXPECT_THAT(Filings(), testing::IsEmpty());

    // With the folder gone, the service can make its store, and the sync sends the waiting payment
    // with its form.
    std::filesystem::remove(home.Path("company.db.gateway"));
    EXPECT_EQ(Velhost({"open", "velw:fileandpay_sync"}).exitCode, 0);
    // The form appears now, with the service's answer already on it.
    EXPECT_THAT(Filings(),
                ElementsAre(testing::StartsWith("CA-DE9|2024-01-01|2024-03-31|2024-03-28|AgencyAck|")));
}

}  // namespace
