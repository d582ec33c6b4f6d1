/*
 * Takes payments, filings and enrolments, decides by completeness checks whether to accept them,
 * and hands back COM objects with the outcome. Each submit method packs its arguments into one
 * Submission for Judge, which builds a GatewayAnswer and keeps it in the answer store. The plain
 * submit methods turn that answer into a single response, while the Sync methods drop it and build
 * a list from the store by the caller's token. The store is the state these calls share, so Judge
 * has to run before the list is read. The Create methods only make objects for the caller to fill
 * in.
 */
#include "component/gateway/TransactionProcessor.h"

#include "component/gateway/AnswerStore.h"

#include <velquin/base/Clock.h>

namespace standin {

namespace {

/// What one submission carries. Any of the requests but the credentials may be left out.
struct Submission {
    // These are plain borrowed pointers that add no COM reference. A Submission must therefore not
    // outlive the call whose arguments it holds; here each one is a temporary passed straight to
    // Judge.
    Core::IEFPServiceCredentials* credentials = nullptr;
    // Null means that this request is not part of the submission, and Judge then skips its checks.
    // Null credentials are different: they lead to a rejection.
    Core::IEFPPayment* payment = nullptr;
    Core::IEFPFiling* filing = nullptr;
    Core::IEFPEnrollment* enrollment = nullptr;
    Core::IEFPAgencyCredentials* agencyCredentials = nullptr;
    /// The status of an accepted submission.
    std::string accepted = "AgencyAck";
};

// Tests only that the three values are filled in. TargetServiceCode is not among them, so an
// object from raw_CreateTestServiceCredentials still needs all three before a submission can pass.
bool HasCredentials(Core::IEFPServiceCredentials* credentials) {
    if (!credentials) return false;
    const auto& given = RecordOf(credentials);
    return !given.SenderId.empty() && !given.SubscriptionKey.empty() && !given.ServiceKey.empty();
}

// Joins the date from GetSystemDate with the time of day, in local time, from GetVelSystemTime.
// They are two separate reads.
ComDate Now() {
    const std::time_t now = GetVelSystemTime();
    // localtime_r writes into this local variable instead of a buffer shared by the whole process,
    // so calls on several threads do not disturb each other.
    std::tm local{};
    localtime_r(&now, &local);
    return {GetSystemDate(), local.tm_hour, local.tm_min, local.tm_sec};
}

// Adds one error for each fault and does not stop at the first, so a payment with no amount and no
// account gets both. It never clears the list, because Judge gathers the errors of all parts of a
// submission in it.
void CheckPayment(const Record<Core::IEFPPayment>& payment, std::vector<GatewayAnswer::Error>& errors) {
    // Zero is refused as well as a negative amount.
    if (!payment.TaxLiabilityAmount.IsPositive())
        errors.push_back(
            {"The payment's amount is not more than zero.", "Enter the amount to pay.", "AMOUNT"});
    // A null account must be caught before RecordOf is called on it. The null test alone is not
    // enough, since New fills an object field that was left out with a new, empty object; hence
    // the check of both numbers too.
    const auto* account = payment.BankAccount ? &RecordOf(payment.BankAccount.GetInterfacePtr()) : nullptr;
    if (!account || account->AccountNumber.empty() || account->RoutingTransitNumber.empty())
        errors.push_back({"The payment names no bank account to pay from.",
                          "Choose a bank account with its account and routing numbers.", "BANKACCOUNT"});
}

/// Judges a submission, keeps the answer and gives it.
GatewayAnswer Judge(const Submission& submission, FileAndPayTransactionType::TransactionTypeEnum type) {
    // The parts are checked in a fixed order: payment, filing, enrolment, sign-in. That order
    // decides both the order of the errors and which part names the agency.
    GatewayAnswer answer{.type = type};
    answer.submitted = ComDate(GetSystemDate()).value;
    answer.timestamp = Now().value;
    if (submission.payment) {
        // The payment comes first, so its agency and transaction id win over those of a filing
        // sent with it.
        const auto& payment = RecordOf(submission.payment);
        answer.agency = payment.AgencyCode;
        answer.transactionId = payment.TransactionId;
        CheckPayment(payment, answer.errors);
    }
    if (submission.filing) {
        const auto& filing = RecordOf(submission.filing);
        // Fills only what the payment left empty. If the payment names agency "A" and the filing
        // "B", the answer carries "A"; with a filing alone it carries "B".
        if (answer.agency.empty()) answer.agency = filing.AgencyCode;
        if (answer.transactionId.empty()) answer.transactionId = filing.TransactionId;
        // Looks only at whether a form is there, not at what it contains.
        if (!filing.Form.Lend())
            answer.errors.push_back({"The filing holds no form.", "Prepare the form again.", "FORM"});
    }
    if (submission.enrollment) {
        // Sets agency and transaction id without testing for earlier values, which is enough while
        // no caller sends an enrolment together with a payment or filing. A new method that
        // combines them would have to settle which one wins.
        const auto& enrollment = RecordOf(submission.enrollment);
        answer.agency = enrollment.AgencyCode;
        answer.transactionId = enrollment.TransactionId;
        if (enrollment.AgencyCode.empty())
            answer.errors.push_back(
                {"The enrolment names no agency.", "Choose the agency to enrol with.", "AGENCY"});
    }
    if (submission.agencyCredentials) {
        const auto& signIn = RecordOf(submission.agencyCredentials);
        // A user id is required, together with a password or a PIN; either of the two will do. A
        // user id with only a PIN passes, a password without a user id does not.
        if (signIn.UserID.empty() || (signIn.Password.empty() && signIn.PIN.empty()))
            answer.errors.push_back({"The agency sign-in is missing.",
                                     "Enter your user id and password or PIN "
                                     "for the agency.",
                                     "SIGNIN"});
    }

    // Missing service credentials outrank every other fault, so this test comes before the one on
    // the errors found above.
    if (!HasCredentials(submission.credentials)) {
        answer.statusCode = "EFEReject";
        // Only this rejection sets the scope to Service; in the other two branches it stays at the
        // default of GatewayAnswer.
        answer.scope = FileAndPayMessageScope::Service;
        answer.message = "The service credentials are missing or incomplete.";
        // Drops the faults found in the requests, so the caller sees just the credentials message.
        // A payment with no amount sent without credentials gets "EFEReject" and an empty error
        // list.
        answer.errors.clear();
    } else if (!answer.errors.empty()) {
        // One error from any part rejects the whole submission: a good payment sent with a filing
        // that has no form is rejected along with it.
        answer.statusCode = "AgencyReject";
        answer.message = "Rejected by the agency.";
    } else {
        // Either "AgencyAck" or, for a W-2 filing with the flag set, "EFESubmit". The latter gets
        // the message "Kept by the engine." and no acknowledgement.
        answer.statusCode = submission.accepted;
        answer.message =
            submission.accepted == "AgencyAck" ? "Accepted by the agency." : "Kept by the engine.";
        if (submission.accepted == "AgencyAck")
            answer.ack = GatewayAnswer::Ack{.raw = "AgencyAck", .date = answer.submitted};
    }
    // Rejected answers are kept as well as accepted ones. This must follow the branches above, or
    // the stored answer would lack its status and message.
    KeepAnswer(answer);
    return answer;
}

// Copies the plain values into a response object first, then appends the acknowledgement and the
// errors to its lists.
_com_ptr_t<Core::IEFPTransactionResponse> ResponseOf(const GatewayAnswer& answer) {
    const auto response = New<Core::IEFPTransactionResponse>({.Agency = answer.agency,
                                                              .Scope = answer.scope,
                                                              .Message = answer.message,
                                                              .FilingId = answer.filingId,
                                                              .StatusCode = answer.statusCode,
                                                              .SubmissionDate = ComDate(answer.submitted),
                                                              .Timestamp = ComDate(answer.timestamp),
                                                              .TokenId = answer.token,
                                                              .TransactionId = answer.transactionId,
                                                              .TransactionType = answer.type});
    // A reference to the response's own record, so the appends below change the object that is
    // returned. Acks and Errors were left out above, and New has therefore put empty lists there;
    // without them ListOf would throw E_POINTER.
    auto& record = response->Fields();
    if (answer.ack)
        ListOf(record.Acks)
            .Append(New<Core::IEFPTransactionAck>({.RawAck = answer.ack->raw,
                                                   .AckTimeStamp = ComDate(answer.ack->date),
                                                   .ConfirmationNumber = answer.ack->confirmationNumber}));
    // Keeps the order in which Judge found the errors. An accepted answer has none, and its list
    // stays empty.
    for (const GatewayAnswer::Error& error : answer.errors)
        ListOf(record.Errors)
            .Append(New<Core::IEFPTransactionError>({.ProblemDescription = error.problem,
                                                     .SolutionDescription = error.solution,
                                                     .AgencyErrorCode = error.agencyCode}));
    return response;
}

// Builds new response objects from the store on each call, so two calls with the same token do not
// share objects. With no answers the result is an empty list, not null.
_com_ptr_t<Core::IEFPTransactionResponseList> ResponsesAfter(std::int64_t token) {
    const auto list = New<Core::IEFPTransactionResponseList>();
    for (const GatewayAnswer& answer : AnswersAfter(token)) list->Append(ResponseOf(answer));
    return list;
}

/// The answer with the agency credentials: who signed, but none of the sign-in, and never kept.
_com_ptr_t<Core::IEFPTransactionCredRespList> CredRespAfter(std::int64_t token,
                                                            Core::IEFPAgencyCredentials* agencyCredentials) {
    // Stays blank when no agency credentials were given; New below still makes an object of it, so
    // the caller gets one either way.
    Record<Core::IEFPAgencyCredentials> signer;
    if (agencyCredentials) {
        const auto& given = RecordOf(agencyCredentials);
        // Copies field by field on purpose: UserID, Password and PIN are left out and so stay out
        // of the response. Copying the whole record would hand them back.
        signer = {.EmailAddress = given.EmailAddress,
                  .Name = given.Name,
                  .FirstName = given.FirstName,
                  .LastName = given.LastName,
                  .Title = given.Title,
                  .PhoneNumber = given.PhoneNumber,
                  .DateSigned = given.DateSigned};
    }
    return New<Core::IEFPTransactionCredRespList>({.TransactionResponseList = ResponsesAfter(token),
                                                   .AgencyCredentials = New(signer),
                                                   .StoreCredential = false});
}

}  // namespace

// Judge's own answer is returned here, without reading the store again.
HRESULT TransactionProcessor::raw_SubmitPayment(Core::IEFPServiceCredentials* credentials,
                                                Core::IEFPPayment* payment,
                                                Core::IEFPTransactionResponse** response) {
    return Answer(response, [&] {
        // Throws before Judge runs, so a call without a payment leaves nothing in the store. The
        // other submit methods test their requests at the same point.
        if (!payment) throw _com_error(E_POINTER);
        return ResponseOf(
            Judge({.credentials = credentials, .payment = payment}, FileAndPayTransactionType::Payment));
    });
}

HRESULT TransactionProcessor::raw_SyncSubmitPayment(Core::IEFPServiceCredentials* credentials,
                                                    Core::IEFPPayment* payment, std::int64_t token,
                                                    Core::IEFPTransactionResponseList** responses) {
    return Answer(responses, [&] {
        if (!payment) throw _com_error(E_POINTER);
        // The returned answer is dropped, because Judge has already kept it and the next line
        // reads the store.
        Judge({.credentials = credentials, .payment = payment}, FileAndPayTransactionType::Payment);
        return ResponsesAfter(token);
    });
}

HRESULT TransactionProcessor::raw_Synchronize(Core::IEFPServiceCredentials* credentials, std::int64_t token,
                                              Core::IEFPTransactionResponseList** responses) {
    return Answer(responses, [&] {
        // There is no submission to reject here, so incomplete credentials end the call with
        // E_ACCESSDENIED instead of an "EFEReject" answer.
        if (!HasCredentials(credentials)) throw _com_error(E_ACCESSDENIED);
        return ResponsesAfter(token);
    });
}

HRESULT TransactionProcessor::raw_CreateServiceCredentials(Core::IEFPServiceCredentials** credentials) {
    return Answer(credentials, [] { return New<Core::IEFPServiceCredentials>(); });
}

// New also fills the payment's object fields, such as its bank account, so the caller can set
// their properties without making them first.
HRESULT TransactionProcessor::raw_CreatePayment(Core::IEFPPayment** payment) {
    return Answer(payment, [] { return New<Core::IEFPPayment>(); });
}

HRESULT TransactionProcessor::raw_CreateTestPayment(Core::IEFPPayment** payment) {
    // Only the description marks it as a test. Judge does not look at it and applies the usual
    // checks.
    return Answer(payment, [] { return New<Core::IEFPPayment>({.PaymentDescription = "Test payment"}); });
}

HRESULT TransactionProcessor::raw_CreateTestServiceCredentials(Core::IEFPServiceCredentials** credentials) {
    return Answer(credentials,
                  [] { return New<Core::IEFPServiceCredentials>({.TargetServiceCode = "TEST"}); });
}

HRESULT TransactionProcessor::raw_SubmitEnrollment(Core::IEFPServiceCredentials* credentials,
                                                   Core::IEFPEnrollment* enrollment,
                                                   Core::IEFPTransactionResponse** response) {
    return Answer(response, [&] {
        if (!enrollment) throw _com_error(E_POINTER);
        // The enrolment is the only request here, so the answer takes its agency and transaction
        // id from it alone.
        return ResponseOf(Judge({.credentials = credentials, .enrollment = enrollment},
                                FileAndPayTransactionType::Enrollment));
    });
}

HRESULT TransactionProcessor::raw_SubmitFiling(Core::IEFPServiceCredentials* credentials,
                                               Core::IEFPFiling* filing,
                                               Core::IEFPTransactionResponse** response) {
    return Answer(response, [&] {
        if (!filing) throw _com_error(E_POINTER);
        return ResponseOf(
            Judge({.credentials = credentials, .filing = filing}, FileAndPayTransactionType::Filing));
    });
}

HRESULT TransactionProcessor::raw_SyncSubmitFiling(Core::IEFPServiceCredentials* credentials,
                                                   Core::IEFPFiling* filing, std::int64_t token,
                                                   Core::IEFPTransactionResponseList** responses) {
    return Answer(responses, [&] {
        if (!filing) throw _com_error(E_POINTER);
        Judge({.credentials = credentials, .filing = filing}, FileAndPayTransactionType::Filing);
        return ResponsesAfter(token);
    });
}

HRESULT TransactionProcessor::raw_CreateEFPEnrollment(Core::IEFPEnrollment** enrollment) {
    return Answer(enrollment, [] { return New<Core::IEFPEnrollment>(); });
}

HRESULT TransactionProcessor::raw_CreateEFPFiling(Core::IEFPFiling** filing) {
    return Answer(filing, [] { return New<Core::IEFPFiling>(); });
}

HRESULT TransactionProcessor::raw_SubmitPaymentAndFiling(Core::IEFPServiceCredentials* credentials,
                                                         Core::IEFPPayment* payment, Core::IEFPFiling* filing,
                                                         Core::IEFPTransactionResponse** response) {
    return Answer(response, [&] {
        // Both are required. With only one of them, Judge would check just that part and still
        // record the type PaymentAndFiling.
        if (!payment || !filing) throw _com_error(E_POINTER);
        return ResponseOf(Judge({.credentials = credentials, .payment = payment, .filing = filing},
                                FileAndPayTransactionType::PaymentAndFiling));
    });
}

HRESULT TransactionProcessor::raw_SyncSubmitPaymentAndFiling(Core::IEFPServiceCredentials* credentials,
                                                             Core::IEFPPayment* payment,
                                                             Core::IEFPFiling* filing, std::int64_t token,
                                                             Core::IEFPTransactionResponseList** responses) {
    return Answer(responses, [&] {
        if (!payment || !filing) throw _com_error(E_POINTER);
        // One call to Judge gives one stored answer for the pair, not one for each.
        Judge({.credentials = credentials, .payment = payment, .filing = filing},
              FileAndPayTransactionType::PaymentAndFiling);
        return ResponsesAfter(token);
    });
}

HRESULT TransactionProcessor::raw_SyncSubmitW2ForWarehousing(Core::IEFPServiceCredentials* credentials,
                                                             Core::IEFPFiling* filing, std::int64_t token,
                                                             VARIANT_BOOL flag,
                                                             Core::IEFPTransactionResponseList** responses) {
    return Answer(responses, [&] {
        if (!filing) throw _com_error(E_POINTER);
        // Any value but VARIANT_FALSE counts as set. The choice matters only if the filing passes
        // its checks; a rejected one gets the same status codes as elsewhere.
        Judge({.credentials = credentials,
               .filing = filing,
               .accepted = flag == VARIANT_FALSE ? "AgencyAck" : "EFESubmit"},
              FileAndPayTransactionType::Filing);
        return ResponsesAfter(token);
    });
}

HRESULT TransactionProcessor::raw_SyncSubmitPaymentWithCredential(
    Core::IEFPServiceCredentials* credentials, Core::IEFPPayment* payment,
    Core::IEFPAgencyCredentials* agencyCredentials, VARIANT_BOOL /*storeCredential*/, std::int64_t token,
    Core::IEFPTransactionCredRespList** credResp) {
    return Answer(credResp, [&] {
        if (!payment) throw _com_error(E_POINTER);
        // The sign-in is judged together with the payment, so a missing password and PIN reject
        // the payment too.
        Judge({.credentials = credentials, .payment = payment, .agencyCredentials = agencyCredentials},
              FileAndPayTransactionType::Payment);
        return CredRespAfter(token, agencyCredentials);
    });
}

HRESULT TransactionProcessor::raw_SyncSubmitFilingWithCredential(
    Core::IEFPServiceCredentials* credentials, Core::IEFPFiling* filing,
    Core::IEFPAgencyCredentials* agencyCredentials, VARIANT_BOOL /*storeCredential*/, std::int64_t token,
    Core::IEFPTransactionCredRespList** credResp) {
    return Answer(credResp, [&] {
        if (!filing) throw _com_error(E_POINTER);
        Judge({.credentials = credentials, .filing = filing, .agencyCredentials = agencyCredentials},
              FileAndPayTransactionType::Filing);
        // Uses the credentials a second time, now only for the details of who signed.
        return CredRespAfter(token, agencyCredentials);
    });
}

HRESULT TransactionProcessor::raw_SyncSubmitPaymentAndFilingWithCredential(
    Core::IEFPServiceCredentials* credentials, Core::IEFPPayment* payment, Core::IEFPFiling* filing,
    Core::IEFPAgencyCredentials* agencyCredentials, VARIANT_BOOL /*storeCredential*/, std::int64_t token,
    Core::IEFPTransactionCredRespList** credResp) {
    return Answer(credResp, [&] {
        if (!payment || !filing) throw _com_error(E_POINTER);
        // Combines all three checks, so the errors of payment, filing and sign-in can appear
        // together in one answer.
        Judge({.credentials = credentials,
               .payment = payment,
               .filing = filing,
               .agencyCredentials = agencyCredentials},
              FileAndPayTransactionType::PaymentAndFiling);
        return CredRespAfter(token, agencyCredentials);
    });
}

}  // namespace standin
