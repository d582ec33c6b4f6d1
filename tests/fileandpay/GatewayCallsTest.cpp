// The gateway's processors and lists, with the stand-in gateway behind them.

#include "fileandpay/GatewayFakes.h"
#include "fileandpay/PropertyPass.h"
#include "support/CompanyTest.h"
#include "support/OtherUser.h"

#include <tamsel/fileandpay/gateway/ProcessorAdapters.h>
#include <tamsel/fileandpay/gateway/VendorPaymentAdapters.h>

#include <standin/component/Gateway.h>
#include <velquin/base/Strings.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// These are the values that Credentials(), Sender() and the sign-in of the version three test hand
// over as secrets. Tests search WhatWasKept() for each of them, so a secret that a helper newly
// uses is covered only once it is listed here too.
constexpr const char* kSecrets[] = {"sub-secret", "svc-secret", "pw-secret", "pin-secret", "psid-secret"};

/// COM is running, and the stand-in gateway's classes are known to it.
struct GatewayInstalled {
    // COM has to be running before the classes are installed, and both before the first adapter
    // creates its object.
    GatewayInstalled() {
        CoInitialize();
        InstallGateway();
    }
    // A copy would call CoUninitialize a second time for a single CoInitialize, so copying is
    // ruled out.
    GatewayInstalled(const GatewayInstalled&) = delete;
    GatewayInstalled& operator=(const GatewayInstalled&) = delete;
    ~GatewayInstalled() { CoUninitialize(); }
};

// GoogleTest builds a new fixture for each test, so faults set in one test do not reach the next.
// A test fills adapters, calls the processor, and then compares the answer, the call counts and
// the log.
class GatewayTest : public CompanyTest {
protected:
    // Builds new credentials on each call, so a test may alter its own without touching another's.
    // The sender's id is not among kSecrets and may therefore appear in what is kept.
    static IEFPServiceCredentialsAdapter Credentials() {
        IEFPServiceCredentialsAdapter credentials;
        credentials.SetSenderId("SENDER-7");
        credentials.SetSubscriptionKey("sub-secret");
        credentials.SetServiceKey("svc-secret");
        return credentials;
    }

    /// A payment with every part: a line of its breakdown, a bank account, totals and two contacts.
    IEFPPaymentAdapter FullPayment(const BalType& amount) {
        IEFPPaymentAdapter payment;
        EXPECT_EQ(processor.CreatePayment(payment), S_OK);
        payment.SetAgencyCode("IRS");
        payment.SetTransactionId("T-1");
        payment.SetSettlementDate("2024-06-12"_date);
        payment.SetIsBusiness(true);
        payment.SetStateAccountType(FileAndPayStateAccountTypes::Withholding);
        payment.SetTaxLiabilityAmount(amount);

        IEFPSubcategoryAdapter line;
        EXPECT_EQ(payment.CreateSubcategory(line), S_OK);
        line.SetType("SocialSecurity");
        line.SetAmount(amount);
        // The index starts at -1, which no successful Add gives, so the 0 below shows that Add
        // wrote it.
        std::int32_t index = -1;
        // The list adapter stands for the payment's own list: a line added through it is found
        // again when the payment is read back, without setting the list on the payment.
        IEFPSubcategoryListAdapter lines = payment.GetSubcategories();
        EXPECT_EQ(lines.Add(line, index), S_OK);
        EXPECT_EQ(index, 0);

        IEFPBankAccountAdapter account;
        account.SetAccountNumber("000123456");
        account.SetRoutingTransitNumber("021000021");
        account.SetIsChecking(true);
        payment.SetBankAccount(account);
        IEFPPaymentInformationAdapter totals;
        totals.SetPaymentAmountTotal(amount);
        payment.SetPaymentInformation(totals);
        IEFPContactInformationAdapter taxpayer;
        taxpayer.SetCity("Springfield");
        payment.SetTaxpayerInformation(taxpayer);
        IEFPContactInformationAdapter contact;
        contact.SetName("Ann Lee");
        payment.SetContactInformation(contact);
        return payment;
    }

    /// Everything that the gateway has kept, and the log, as text.
    std::string WhatWasKept() const {
        // Joins the raw bytes of the entries directly in the home directory with the log's lines,
        // so that one substring search covers both. Subdirectories are not entered, and binary
        // mode keeps the bytes as they are on disk.
        std::string kept;
        for (const auto& file : std::filesystem::directory_iterator(home.Path())) {
            const std::ifstream in(file.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            kept += bytes.str();
        }
        for (const std::string& line : log.Texts()) kept += line;
        return kept;
    }

    // Members are built in this order and destroyed in reverse. The processor therefore finds its
    // class registered when it is created, and lets go of its object before CoUninitialize runs.
    // Moving installed below processor would break both.
    GatewayInstalled installed;
    ComFaults faults;
    IEFPTransactionProcessorAdapter processor;
};

TEST_F(GatewayTest, AFullPaymentReachesTheComponentFieldForFieldAndTheAnswerComesBack) {
    // The amount is 123,456,789 with two decimals, that is 1,234,567.89. It must come back the
    // same from the payment's liability and from the nested totals.
    IEFPPaymentAdapter payment = FullPayment(BalType::Compose(123'456'789, 2));
    IEFPTransactionResponseAdapter response;
    // S_OK says only that the call went through. The agency's verdict is in the status code, since
    // a rejected payment returns S_OK as well.
    EXPECT_EQ(processor.SubmitPayment(Credentials(), payment, response), S_OK);

    EXPECT_EQ(response.GetStatusCode(), "AgencyAck");
    EXPECT_EQ(response.GetAgency(), "IRS");
    EXPECT_EQ(response.GetTransactionId(), "T-1");
    EXPECT_EQ(response.GetTransactionType(), FileAndPayTransactionType::Payment);
    EXPECT_EQ(response.GetSubmissionDate(), kToday);
    EXPECT_NE(response.GetTimestampDateTime(), 0U);
    // An assertion rather than an expectation, so that the test stops here instead of asking an
    // empty list for its first item.
    ASSERT_EQ(response.GetAcks().GetCount(), 1);
    EXPECT_EQ(response.GetErrors().GetCount(), 0);
    IEFPTransactionAckAdapter ack;
    IEFPTransactionAckListAdapter acks = response.GetAcks();
    EXPECT_EQ(acks.Item(0, ack), S_OK);
    EXPECT_EQ(ack.GetRawAck(), "AgencyAck");
    // The confirmation number is AK and the token padded with zeros to ten digits, so token 1
    // gives AK0000000001. The cast makes the argument fit %lld where std::int64_t is a plain long.
    EXPECT_EQ(ack.GetConfirmationNumber(),
              Util::FormatString("AK%010lld", static_cast<long long>(response.GetTokenId())));

    // What the component holds, read afresh.
    const IEFPPaymentAdapter held(IEFPPaymentAdapter(payment).GetIEFPPaymentPtr());
    EXPECT_EQ(held.GetSettlementDate(), "2024-06-12"_date);
    EXPECT_TRUE(held.GetIsBusiness());
    EXPECT_EQ(held.GetStateAccountType(), FileAndPayStateAccountTypes::Withholding);
    EXPECT_EQ(held.GetTaxLiabilityAmount(), BalType::Compose(123'456'789, 2));
    EXPECT_EQ(held.GetBankAccount().GetRoutingTransitNumber(), "021000021");
    EXPECT_TRUE(held.GetBankAccount().GetIsChecking());
    EXPECT_EQ(held.GetPaymentInformation().GetPaymentAmountTotal(), BalType::Compose(123'456'789, 2));
    EXPECT_EQ(held.GetTaxpayerInformation().GetCity(), "Springfield");
    EXPECT_EQ(held.GetContactInformation().GetName(), "Ann Lee");
    ASSERT_EQ(held.GetSubcategories().GetCount(), 1);
    IEFPSubcategoryAdapter line;
    IEFPSubcategoryListAdapter(held.GetSubcategories()).Item(0, line);
    EXPECT_EQ(line.GetType(), "SocialSecurity");
    EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(GatewayTest, AmountsCrossTheComponentWithoutLosingACent) {
    // With two decimals these are 0.01, 0.07, 19.99, 0.10, 1,234,567.89, 99,999,999,999.99 and
    // -0.05. Most have no exact binary fraction, so a careless conversion on the way would show,
    // as would a lost sign or a cut-off large value.
    for (const std::int64_t cents : {1LL, 7LL, 1999LL, 10LL, 123'456'789LL, 9'999'999'999'999LL, -5LL}) {
        const BalType amount = BalType::Compose(cents, 2);
        IEFPPaymentAdapter payment;
        payment.SetTaxLiabilityAmount(amount);
        // Asking for the pointer gives the component's object, and the new adapter reads its
        // values from there. The comparison thus covers the way in and the way out, not just a
        // value remembered by the first adapter.
        const IEFPPaymentAdapter back(payment.GetIEFPPaymentPtr());
        EXPECT_EQ(back.GetTaxLiabilityAmount(), amount) << cents;
        EXPECT_EQ(Money2Str(back.GetTaxLiabilityAmount()), Money2Str(amount)) << cents;
    }
}

TEST_F(GatewayTest, ARequestThatCannotBeWrittenWholeIsNotSent) {
    // A property of the payment, of a record inside it, and of the credentials.
    for (const char* refused : {"put_TaxLiabilityAmount", "put_AccountNumber", "put_ServiceKey"}) {
        IEFPPaymentAdapter payment = FullPayment(BalType::Compose(100));
        IEFPTransactionResponseAdapter response;
        // The refusal of the round before would otherwise still stand, and its log line would make
        // the check for exactly one line fail.
        faults.Clear();
        log.Clear();
        faults.Fail(refused, E_ACCESSDENIED);

        // The setters raised no error because they only fill the adapter. SubmitPayment writes the
        // properties to the component first, including those of nested records and of the
        // credentials, and the first refused write ends it with that write's code, before
        // raw_SubmitPayment is reached.
        EXPECT_EQ(processor.SubmitPayment(Credentials(), payment, response), E_ACCESSDENIED) << refused;
        EXPECT_EQ(faults.CountOf("raw_SubmitPayment"), 0) << refused;
        EXPECT_EQ(response.GetStatusCode(), "") << refused;
        // The line names the call that the writing was for, although that call was never made, and
        // not the property that was refused.
        EXPECT_THAT(log.Texts(), ElementsAre("Failed when calling raw_SubmitPayment: \"Access is denied.\""));
        // The text of function_name() differs between compilers, so only the class and method are
        // looked for in it.
        EXPECT_THAT(log.Lines().front().context.where.function_name(),
                    HasSubstr("IEFPTransactionProcessorAdapter::SubmitPayment"));
        EXPECT_STREQ(log.Lines().front().context.source, "fileandpaypayrollgatewayui");
        // One of the rounds refuses the service key itself, so this also shows that a failed write
        // does not put the value into the log.
        for (const char* secret : kSecrets) EXPECT_THAT(WhatWasKept(), testing::Not(HasSubstr(secret)));
    }

    IEFPPaymentAdapter payment;
    IEFPSubcategoryAdapter line;
    payment.CreateSubcategory(line);
    IEFPSubcategoryListAdapter lines = payment.GetSubcategories();
    std::int32_t index = -1;
    // Add writes the line's properties before it calls raw_Add, so refusing one of them stops the
    // line from entering the list and leaves index at -1.
    faults.Fail("put_WagesSubjectToTax", E_ABORT);
    EXPECT_EQ(lines.Add(line, index), E_ABORT);
    EXPECT_EQ(faults.CountOf("raw_Add"), 0);
    EXPECT_EQ(index, -1);
    // A fresh adapter over the same list reads the count from the component, so the 0 does not
    // depend on what lines remembers.
    EXPECT_EQ(IEFPSubcategoryListAdapter(lines.GetIEFPSubcategoryListPtr()).GetCount(), 0);
}

TEST_F(GatewayTest, AnEnrolmentReachesTheComponentAndIsAcknowledged) {
    IEFPEnrollmentAdapter enrollment;
    ASSERT_EQ(processor.CreateEFPEnrollment(enrollment), S_OK);
    enrollment.SetAgencyCode("CA-EDD");
    enrollment.SetAgencyDescription("Employment Development Department");
    enrollment.SetTransactionId("E-1");
    enrollment.SetEnrollmentGroupId("G-7");
    enrollment.SetPayload("<enrol/>");
    IEFPTransactionResponseAdapter response;
    EXPECT_EQ(processor.SubmitEnrollment(Credentials(), enrollment, response), S_OK);

    EXPECT_EQ(response.GetStatusCode(), "AgencyAck");
    EXPECT_EQ(response.GetTransactionType(), FileAndPayTransactionType::Enrollment);
    EXPECT_EQ(response.GetTransactionId(), "E-1");
    // Reading through a second adapter shows the values that the component received, not those
    // still held by the first.
    const IEFPEnrollmentAdapter held(IEFPEnrollmentAdapter(enrollment).GetIEFPEnrollmentPtr());
    EXPECT_EQ(held.GetAgencyDescription(), "Employment Development Department");
    EXPECT_EQ(held.GetEnrollmentGroupId(), "G-7");
    EXPECT_EQ(held.GetPayload(), "<enrol/>");
}

TEST_F(GatewayTest, ARequestWithoutAnObjectGoesAsNoneAndTheComponentAnswers) {
    IEFPEnrollmentAdapter enrollment;
    enrollment.SetAgencyCode("CA-EDD");
    IEFPTransactionResponseAdapter response;
    // An adapter made from nullptr holds no object, and the component is called with none in that
    // place. For missing credentials it answers with a rejection and S_OK, not with a failure
    // code.
    EXPECT_EQ(processor.SubmitEnrollment(IEFPServiceCredentialsAdapter(nullptr), enrollment, response), S_OK);
    EXPECT_EQ(response.GetStatusCode(), "EFEReject");
    EXPECT_EQ(response.GetAgency(), "CA-EDD");

    EXPECT_EQ(processor.SubmitPayment(Credentials(), IEFPPaymentAdapter(nullptr), response), E_POINTER);
    // The count of one shows that the missing payment was passed on, so E_POINTER is the
    // component's answer and not a check made in the adapter.
    EXPECT_EQ(faults.CountOf("raw_SubmitPayment"), 1);
    // The failed call leaves the response alone, so it still shows the rejection of the enrolment
    // above.
    EXPECT_EQ(response.GetStatusCode(), "EFEReject");
}

TEST_F(GatewayTest, ARejectionSaysWhatIsWrong) {
    IEFPPaymentAdapter payment;
    // The payment has a zero amount and no bank account, which gives two errors, the second of
    // them for the account.
    payment.SetTaxLiabilityAmount(BalType::Compose(0));
    IEFPTransactionResponseAdapter response;
    EXPECT_EQ(processor.SubmitPayment(Credentials(), payment, response), S_OK);
    EXPECT_EQ(response.GetStatusCode(), "AgencyReject");
    EXPECT_EQ(response.GetAcks().GetCount(), 0);

    IEFPTransactionErrorListAdapter errors = response.GetErrors();
    ASSERT_EQ(errors.GetCount(), 2);
    IEFPTransactionErrorAdapter error;
    errors.Item(1, error);
    EXPECT_EQ(error.GetAgencyErrorCode(), "BANKACCOUNT");
    // Indexes start at 0, so 2 is one past the last of two errors. The call fails and logs a line,
    // and the error adapter keeps the item that it read before.
    EXPECT_EQ(errors.Item(2, error), DISP_E_BADINDEX);
    EXPECT_EQ(error.GetAgencyErrorCode(), "BANKACCOUNT");
    EXPECT_THAT(log.Texts(), ElementsAre("Failed when calling raw_Item: \"Invalid index.\""));
}

TEST_F(GatewayTest, CopiesAndAssignmentsKeepTheDateTimes) {
    IEFPTransactionResponseAdapter response;
    processor.SubmitPayment(Credentials(), FullPayment(BalType::Compose(5)), response);
    IEFPAgencyCredentialsAdapter signer;
    signer.SetDateSigned("2024-06-10"_date);
    const IEFPAgencyCredentialsAdapter signed_(signer.GetIEFPAgencyCredentialsPtr());
    // The date-time is read from the component's object. Without this check the comparisons below
    // could pass by comparing zero with zero.
    ASSERT_NE(signed_.GetDateSignedDateTime(), 0U);

    // The targets start without an object, so whatever they hold afterwards came through the
    // assignment. The loops put a copied and an assigned adapter through the same checks.
    IEFPTransactionResponseAdapter assigned(nullptr);
    assigned = response;
    IEFPAgencyCredentialsAdapter signerAssigned(nullptr);
    signerAssigned = signed_;
    for (const auto& copy : {IEFPTransactionResponseAdapter(response), assigned}) {
        EXPECT_EQ(copy.GetTimestamp(), response.GetTimestamp());
        EXPECT_EQ(copy.GetTimestampDateTime(), response.GetTimestampDateTime());
        EXPECT_EQ(copy.GetSubmissionDateDateTime(), response.GetSubmissionDateDateTime());
    }
    for (const auto& copy : {IEFPAgencyCredentialsAdapter(signed_), signerAssigned})
        EXPECT_EQ(copy.GetDateSignedDateTime(), signed_.GetDateSignedDateTime());
}

/// A processor of every version that notes the flag and the token in the order it receives them.
struct NotingProcessor
    : Idle<IEFPTransactionProcessor,
           ComObject<IEFPTransactionProcessor, IEFPTransactionProcessor2, IEFPTransactionProcessor3>> {
    // This method receives the token before the flag, while the three below receive the flag
    // first. Each notes its two arguments in its own order of arrival, so the order within noted
    // is what the test compares.
    HRESULT raw_SyncSubmitW2ForWarehousing(IEFPServiceCredentials* /*credentials*/, IEFPFiling* /*filing*/,
                                           std::int64_t token, VARIANT_BOOL flag,
                                           IEFPTransactionResponseList** /*responses*/) override {
        noted = {token, flag};
        return S_OK;
    }
    HRESULT raw_SyncSubmitPaymentWithCredential(IEFPServiceCredentials* /*credentials*/,
                                                IEFPPayment* /*payment*/, IEFPAgencyCredentials* /*agency*/,
                                                VARIANT_BOOL flag, std::int64_t token,
                                                IEFPTransactionCredRespList** /*answer*/) override {
        noted = {flag, token};
        return S_OK;
    }
    HRESULT raw_SyncSubmitFilingWithCredential(IEFPServiceCredentials* /*credentials*/,
                                               IEFPFiling* /*filing*/, IEFPAgencyCredentials* /*agency*/,
                                               VARIANT_BOOL flag, std::int64_t token,
                                               IEFPTransactionCredRespList** /*answer*/) override {
        noted = {flag, token};
        return S_OK;
    }
    HRESULT raw_SyncSubmitPaymentAndFilingWithCredential(IEFPServiceCredentials* /*credentials*/,
                                                         IEFPPayment* /*payment*/, IEFPFiling* /*filing*/,
                                                         IEFPAgencyCredentials* /*agency*/, VARIANT_BOOL flag,
                                                         std::int64_t token,
                                                         IEFPTransactionCredRespList** /*answer*/) override {
        noted = {flag, token};
        return S_OK;
    }

    // Holds the two values of the latest call, as each call replaces the list. The flag is widened
    // to 64 bits: VARIANT_TRUE is -1, so token 42 with a true flag is noted as 42, -1.
    std::vector<std::int64_t> noted;
};

TEST_F(GatewayTest, Version2TakesTheFlagAfterTheTokenAndVersion3Before) {
    const auto object = Make<NotingProcessor>();
    IEFPTransactionProcessor3Adapter noting{_com_ptr_t<IEFPTransactionProcessor3>(object)};
    IEFPTransactionResponseListAdapter responses;
    IEFPTransactionCredRespListAdapter answer;
    const auto filing = IEFPFilingAdapter();

    // Flag and token convert to each other silently, so an adapter that swapped them would still
    // compile. Distinct tokens from 42 to 45 also show that each call reached the component and
    // that no older note is being read.
    EXPECT_EQ(noting.SyncSubmitW2ForWarehousing(Credentials(), filing, 42, true, responses), S_OK);
    EXPECT_THAT(object->noted, ElementsAre(42, VARIANT_TRUE));
    EXPECT_EQ(noting.SyncSubmitFilingWithCredential(Credentials(), filing, {}, true, 43, answer), S_OK);
    EXPECT_THAT(object->noted, ElementsAre(VARIANT_TRUE, 43));
    EXPECT_EQ(noting.SyncSubmitPaymentWithCredential(Credentials(), {}, {}, false, 44, answer), S_OK);
    EXPECT_THAT(object->noted, ElementsAre(VARIANT_FALSE, 44));
    EXPECT_EQ(
        noting.SyncSubmitPaymentAndFilingWithCredential(Credentials(), {}, filing, {}, true, 45, answer),
        S_OK);
    EXPECT_THAT(object->noted, ElementsAre(VARIANT_TRUE, 45));
}

TEST_F(GatewayTest, AVersionThatTheProcessorLacksFailsEveryCall) {
    // Made before anything is withheld, to show that the failures below come from the missing
    // interface.
    EXPECT_EQ(IEFPTransactionProcessor3Adapter().GetHResult(), S_OK);

    // Only version 2 is withheld, yet the version 3 adapter fails as well: it gives no pointer,
    // and even CreatePayment returns E_FAIL without reaching the component.
    faults.Withhold<IEFPTransactionProcessor2>();
    IEFPTransactionProcessor3Adapter processor3;
    IEFPPaymentAdapter payment(nullptr);
    EXPECT_EQ(IEFPTransactionProcessor2Adapter().GetHResult(), E_FAIL);
    EXPECT_EQ(processor3.GetHResult(), E_FAIL);
    EXPECT_FALSE(processor3.GetIEFPTransactionProcessor3Ptr());
    EXPECT_EQ(processor3.CreatePayment(payment), E_FAIL);
    EXPECT_EQ(faults.CountOf("raw_CreatePayment"), 0);
}

TEST_F(GatewayTest, VersionThreeAnswersWithTheSignerButKeepsNoSignIn) {
    IEFPTransactionProcessor3Adapter processor3;
    IEFPAgencyCredentialsAdapter signIn;
    signIn.SetUserID("user-1");
    signIn.SetPassword("pw-secret");
    signIn.SetPIN("pin-secret");
    signIn.SetLastName("Lee");
    IEFPTransactionCredRespListAdapter answer;

    EXPECT_EQ(processor3.SyncSubmitPaymentWithCredential(Credentials(), FullPayment(BalType::Compose(9)),
                                                         signIn, true, 0, answer),
              S_OK);
    // The call passes true for the flag, but the answer still says that nothing is stored. The
    // signer's last name comes back, while the password comes back empty.
    EXPECT_FALSE(answer.GetStoreCredential());
    EXPECT_EQ(answer.GetAgencyCredentials().GetLastName(), "Lee");
    EXPECT_EQ(answer.GetAgencyCredentials().GetPassword(), "");
    ASSERT_EQ(answer.GetTransactionResponseList().GetCount(), 1);
    IEFPTransactionResponseAdapter response;
    IEFPTransactionResponseListAdapter(answer.GetTransactionResponseList()).Item(0, response);
    EXPECT_EQ(response.GetStatusCode(), "AgencyAck");

    // The same payment is sent without password and PIN, so the change from acknowledged to
    // rejected is due to the sign-in alone.
    signIn.SetPassword("");
    signIn.SetPIN("");
    processor3.SyncSubmitPaymentWithCredential(Credentials(), FullPayment(BalType::Compose(9)), signIn, true,
                                               response.GetTokenId(), answer);
    IEFPTransactionResponseListAdapter(answer.GetTransactionResponseList()).Item(0, response);
    EXPECT_EQ(response.GetStatusCode(), "AgencyReject");
    for (const char* secret : kSecrets) EXPECT_THAT(WhatWasKept(), testing::Not(HasSubstr(secret)));
}

TEST_F(GatewayTest, SynchronizeGivesTheAnswersAfterATokenAlsoFromAnotherProcess) {
    // The two submissions are made by the other user, so this test can learn of them only through
    // what the gateway keeps. The first is complete; the second is an empty payment, which is
    // rejected with two errors.
    const OtherUser other(host, [&] {
        IEFPTransactionResponseAdapter response;
        processor.SubmitPayment(Credentials(), FullPayment(BalType::Compose(25)), response);
        processor.SubmitPayment(Credentials(), IEFPPaymentAdapter(), response);
    });

    IEFPTransactionResponseListAdapter responses;
    // Token 0 asks for the answers from the beginning. Passing the first answer's token next gives
    // only what came later, so the count falls from 2 to 1 and the list is replaced, not extended.
    EXPECT_EQ(processor.Synchronize(Credentials(), 0, responses), S_OK);
    ASSERT_EQ(responses.GetCount(), 2);
    IEFPTransactionResponseAdapter first;
    responses.Item(0, first);
    EXPECT_EQ(first.GetStatusCode(), "AgencyAck");

    EXPECT_EQ(processor.Synchronize(Credentials(), first.GetTokenId(), responses), S_OK);
    ASSERT_EQ(responses.GetCount(), 1);
    IEFPTransactionResponseAdapter second;
    responses.Item(0, second);
    EXPECT_EQ(second.GetStatusCode(), "AgencyReject");
    EXPECT_GT(second.GetTokenId(), first.GetTokenId());
    EXPECT_EQ(second.GetErrors().GetCount(), 2);

    // Credentials with nothing set are refused outright here, whereas submitting with none gives a
    // rejection as the answer.
    EXPECT_EQ(processor.Synchronize(IEFPServiceCredentialsAdapter(), 0, responses), E_ACCESSDENIED);
    for (const char* secret : kSecrets) EXPECT_THAT(WhatWasKept(), testing::Not(HasSubstr(secret)));
}

TEST_F(GatewayTest, ASubmissionWaitsForAnotherUserWhoIsKeepingAnAnswer) {
    IEFPTransactionResponseAdapter response;
    ASSERT_EQ(processor.SubmitPayment(Credentials(), FullPayment(BalType::Compose(25)), response), S_OK);

    // The other user holds the answers for a moment: long enough for this submission to meet the lock.
    const std::string answers = host.CompanyPath() + ".gateway";
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and the insert makes the journal file
    // that the loop below waits for. Counting to 2,000,000 keeps the transaction open meanwhile,
    // and ROLLBACK leaves no row behind. The jthread joins by itself if the test ends early.
    std::jthread other([&] {
        RunSql(answers,
               "BEGIN IMMEDIATE; INSERT INTO vendor_payment VALUES ('held', 0);"
               "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000000) "
               "SELECT count(*) FROM n; ROLLBACK;");
    });
    while (!std::filesystem::exists(answers + "-journal")) std::this_thread::yield();

    // Read now because the next call overwrites the response.
    const std::int64_t before = response.GetTokenId();
    EXPECT_EQ(processor.SubmitPayment(Credentials(), FullPayment(BalType::Compose(25)), response), S_OK);
    other.join();
    EXPECT_EQ(response.GetStatusCode(), "AgencyAck");
    // Exactly one token further: the wait used up no number, and the submission was kept once.
    EXPECT_EQ(response.GetTokenId(), before + 1);
}

TEST_F(GatewayTest, AnAnswerThatCannotBeKeptIsAFailedSubmission) {
    // A directory under the answers' file name cannot be opened as a database, so the gateway can
    // neither keep an answer nor read any.
    std::filesystem::create_directory(host.CompanyPath() + ".gateway");
    IEFPTransactionResponseAdapter response;
    // The payment itself is in order. It fails because its answer cannot be kept, and the response
    // stays empty so that no acknowledgement is shown for it.
    EXPECT_EQ(processor.SubmitPayment(Credentials(), FullPayment(BalType::Compose(25)), response), E_FAIL);
    EXPECT_EQ(response.GetStatusCode(), "");
    EXPECT_THAT(log.Texts(), ElementsAre("Failed when calling raw_SubmitPayment: \"Unspecified error\""));

    IEFPTransactionResponseListAdapter responses;
    EXPECT_EQ(processor.Synchronize(Credentials(), 0, responses), E_FAIL);
}

TEST_F(GatewayTest, AFilingCarriesItsBytesWhichStayTheirOwners) {
    // The zero byte inside the form means that its length must be passed: sizeof gives 6, while
    // counting up to the zero would give 4.
    const char form[] = {'%', 'P', 'D', 'F', 0, 1};
    SAFEARRAY* bytes = nullptr;
    ASSERT_EQ(processor.CreateSafeArrayFromCharArray(bytes, form, sizeof form), S_OK);
    IEFPFilingAdapter filing;
    ASSERT_EQ(processor.CreateEFPFiling(filing), S_OK);
    filing.SetAgencyCode("IRS");
    // The adapter keeps the pointer and does not take over the array, which the test destroys
    // itself further down.
    filing.SetForm(bytes);
    {
        // The copy shares the same array. It ends with this block and must not destroy the array,
        // which the submission below still needs.
        const IEFPFilingAdapter copy(filing);
        EXPECT_EQ(copy.GetForm(), bytes);
    }
    IEFPTransactionResponseAdapter response;
    EXPECT_EQ(processor.SubmitFiling(Credentials(), filing, response), S_OK);
    EXPECT_EQ(response.GetStatusCode(), "AgencyAck");
    EXPECT_EQ(response.GetFilingId(), response.GetTokenId());
    EXPECT_EQ(filing.GetForm(), bytes);

    // The component keeps a copy of its own, which it lends for as long as it lives.
    const IEFPFilingAdapter held(IEFPFilingAdapter(filing).GetIEFPFilingPtr());
    EXPECT_NE(held.GetForm(), bytes);
    // The adapter must let go of the array before it is destroyed, or the second submission would
    // read freed memory. That submission then goes without a form and is rejected.
    filing.SetForm(nullptr);
    SafeArrayDestroy(bytes);
    EXPECT_EQ(property_pass::BytesOf(held.GetForm()), std::vector<char>(form, form + sizeof form));

    EXPECT_EQ(processor.SubmitFiling(Credentials(), filing, response), S_OK);
    EXPECT_EQ(response.GetStatusCode(), "AgencyReject");
}

// Adds the vendor processor to the gateway fixture. As a member of the derived class it is created
// after the gateway is installed and released before COM is closed.
class VendorPaymentTest : public GatewayTest {
protected:
    ISenderInfoAdapter Sender() {
        ISenderInfoAdapter sender;
        sender.SetPSID("psid-secret");
        sender.SetPIN("pin-secret");
        IAddressInfoAdapter address;
        address.SetCity("Springfield");
        sender.SetAddressInfo(address);
        return sender;
    }

    IVendorTransactionProcessorAdapter vendors;
};

TEST_F(VendorPaymentTest, APaymentWithSplitsIsSentAndVoided) {
    IPaymentInfoAdapter payment;
    payment.SetGUID("PAY-1");
    payment.SetDepositDate("2024-06-14"_date);
    IPayeeInfoAdapter payee;
    payee.SetPayeeName("Acme Supply");
    payment.SetPayeeInfo(payee);
    IBillPaymentSplitListAdapter splits = payment.GetBillPaymentSplitList();
    for (const char* guid : {"SPLIT-1", "SPLIT-2"}) {
        IBillPaymentSplitAdapter split;
        split.SetBillPaymentSplitGuid(guid);
        split.SetRoutingNumber("021000021");
        split.SetBankAccountNumber("987");
        split.SetAmount(BalType::Compose(5025, 2));
        std::int32_t index = 0;
        EXPECT_EQ(splits.Add(split, index), S_OK);
    }
    IPaymentInfoListAdapter payments;
    std::int32_t index = -1;
    EXPECT_EQ(payments.Add(payment, index), S_OK);
    EXPECT_EQ(index, 0);
    // The adapter's count stays at what it was when the list was read, although Add has put the
    // payment at index 0. The sending below shows that the payment is in the component's list.
    EXPECT_EQ(payments.GetCount(), 0);

    IVendorPaymentTransactionResponseAdapter sent;
    EXPECT_EQ(vendors.SendPaymentToVendor(Sender(), payments, sent), S_OK);
    EXPECT_EQ(sent.GetProcessingErrorList().GetCount(), 0);
    // One payment with two splits of 50.25 gives a single fee entry, carrying the payment's GUID,
    // a fee of 1.50 and a transaction count of 2, with the splits' GUIDs as its associated
    // transactions.
    ASSERT_EQ(sent.GetFeeTransactionList().GetCount(), 1);
    IFeeTransactionAdapter fee;
    IFeeTransactionListAdapter(sent.GetFeeTransactionList()).Item(0, fee);
    EXPECT_EQ(fee.GetTransactionGuid(), "PAY-1");
    EXPECT_EQ(fee.GetAmount(), BalType::Compose(150, 2));
    EXPECT_EQ(fee.GetNumberOfTransaction(), 2);
    EXPECT_EQ(fee.GetSettlementDate(), "2024-06-14"_date);
    ITransactionGuidListAdapter associated = fee.GetAssociatedTransactions();
    ASSERT_EQ(associated.GetCount(), 2);
    // A value of its own at the start shows that the first Item call writes the text. The call
    // past the end then leaves SPLIT-2 in place.
    Util::TString guid = "kept";
    EXPECT_EQ(associated.Item(1, guid), S_OK);
    EXPECT_EQ(guid, "SPLIT-2");
    EXPECT_EQ(associated.Item(2, guid), DISP_E_BADINDEX);
    EXPECT_EQ(guid, "SPLIT-2");
    EXPECT_THAT(log.Texts(), ElementsAre("Failed when calling raw_Item: \"Invalid index.\""));
    EXPECT_THAT(log.Lines().front().context.where.function_name(),
                HasSubstr("ITransactionGuidListAdapter::Item"));
    log.Clear();

    ITransactionGuidListAdapter voids;
    voids.Add("PAY-1", index);
    IVoidVendorPaymentTransactionResponseAdapter voided;
    EXPECT_EQ(vendors.VoidVendorPayment(Sender(), voids, voided), S_OK);
    EXPECT_EQ(voided.GetProcessingErrorList().GetCount(), 0);
    EXPECT_EQ(voided.GetFeeTransactionList().GetCount(), 1);

    // Voiding the same payment again still returns S_OK. The refusal is found in the error list,
    // so a caller has to look there as well as at the code.
    EXPECT_EQ(vendors.VoidVendorPayment(Sender(), voids, voided), S_OK);
    ASSERT_EQ(voided.GetProcessingErrorList().GetCount(), 1);
    IProcessingErrorAdapter error;
    IProcessingErrorListAdapter(voided.GetProcessingErrorList()).Item(0, error);
    EXPECT_EQ(error.GetTransactionGuid(), "PAY-1");
    EXPECT_EQ(error.GetErrorLevel(), FileAndPayProcessingErrorLevels::Error);
    for (const char* secret : kSecrets) EXPECT_THAT(WhatWasKept(), testing::Not(HasSubstr(secret)));
}

TEST_F(VendorPaymentTest, ASenderOrAPaymentThatCannotBeWrittenWholeIsNotSent) {
    IPaymentInfoListAdapter payments;
    IVendorPaymentTransactionResponseAdapter response;
    IPaymentInfoAdapter payment;
    IPayeeInfoAdapter payee;
    IAddressInfoAdapter address;
    address.SetCity("Springfield");
    payee.SetAddressInfo(address);
    payment.SetPayeeInfo(payee);
    // Set after the adapters are filled, which is possible because their setters do not write to
    // the component yet.
    faults.Fail("put_City", E_ACCESSDENIED);

    // The city is the address's, in the sender and in the payee of the payment.
    EXPECT_EQ(vendors.SendPaymentToVendor(Sender(), payments, response), E_ACCESSDENIED);
    // The list of payments is still empty, so the refused city can only be the sender's.
    EXPECT_EQ(faults.CountOf("raw_SendPaymentToVendor"), 0);
    std::int32_t index = -1;
    // Here the refused city lies two records down, in the address of the payee. Add writes nested
    // records too before it calls raw_Add, and so the whole payment stays out of the list.
    EXPECT_EQ(payments.Add(payment, index), E_ACCESSDENIED);
    EXPECT_EQ(faults.CountOf("raw_Add"), 0);
    EXPECT_EQ(index, -1);
    EXPECT_THAT(log.Texts(), ElementsAre("Failed when calling raw_SendPaymentToVendor: \"Access is denied.\"",
                                         "Failed when calling raw_Add: \"Access is denied.\""));
    EXPECT_STREQ(log.Lines().front().context.source, "pspgatewayserviceadapter");
    EXPECT_THAT(log.Lines().back().context.where.function_name(), HasSubstr("IPaymentInfoListAdapter::Add"));
}

TEST_F(VendorPaymentTest, WithoutAProcessorTheAddressIsRefused) {
    char16_t url[] = u"https://dd4v.example";
    EXPECT_NO_THROW(vendors.SetDD4VUrl(url));
    EXPECT_NO_THROW(vendors.SetDD4VUrl(nullptr));

    UnregisterComClass(PSPGateway_ServiceAdapter::CLSID_VendorTransactionProcessor);
    IVendorTransactionProcessorAdapter none;
    IVendorPaymentTransactionResponseAdapter response;
    EXPECT_EQ(none.GetHResult(), REGDB_E_CLASSNOTREG);
    // The failed creation is remembered in the adapter. This setter reports it by throwing, while
    // the sending below returns the stored code.
    EXPECT_THROW(none.SetDD4VUrl(url), _com_error);
    EXPECT_EQ(none.SendPaymentToVendor(Sender(), {}, response), REGDB_E_CLASSNOTREG);
    // Without a processor the sender is not written at all, so its secrets never leave the
    // adapter.
    EXPECT_EQ(faults.CountOf("put_PSID"), 0);

    IVendorPaymentTransactionResponseListAdapter answers;
    EXPECT_EQ(answers.GetHResult(), S_OK);
    // The list adapter reports S_OK but has no object to ask, which gives E_POINTER. None of the
    // failures in this test adds a line to the log.
    EXPECT_EQ(answers.Item(0, response), E_POINTER);
    EXPECT_THAT(log.Texts(), IsEmpty());
}

}  // namespace
