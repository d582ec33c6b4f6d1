/*
 * Declares the COM object through which callers create, submit and look up payments, filings and
 * enrolments. A caller gets an object from a Create method, fills it in and passes it with service
 * credentials to a submit method. The plain submit methods give one response for that submission,
 * while the Sync methods take a token and give kept answers; raw_Synchronize does so without
 * submitting anything. The class declares no data members, so what lasts between calls lives in
 * the answer store.
 */
#pragma once

#include "component/gateway/GatewayObjects.h"

namespace standin {

namespace UI = PayrollGateway_UI;

/// The gateway's service object, in all three versions.
class TransactionProcessor : public ComObject<UI::IEFPTransactionProcessor, UI::IEFPTransactionProcessor2,
                                              UI::IEFPTransactionProcessor3> {
public:
    // A rejection is not a failed call: it arrives as a response with its status code, message and
    // errors. A null payment raises E_POINTER instead.
    HRESULT raw_SubmitPayment(Core::IEFPServiceCredentials* credentials, Core::IEFPPayment* payment,
                              Core::IEFPTransactionResponse** response) override;
    // The list is read from the store by `token`, not built from this submission alone.
    HRESULT raw_SyncSubmitPayment(Core::IEFPServiceCredentials* credentials, Core::IEFPPayment* payment,
                                  std::int64_t token, Core::IEFPTransactionResponseList** responses) override;
    // Needs complete service credentials and raises E_ACCESSDENIED without them.
    HRESULT raw_Synchronize(Core::IEFPServiceCredentials* credentials, std::int64_t token,
                            Core::IEFPTransactionResponseList** responses) override;
    HRESULT raw_CreateServiceCredentials(Core::IEFPServiceCredentials** credentials) override;
    HRESULT raw_CreatePayment(Core::IEFPPayment** payment) override;
    // Presets the description only; amount and bank account are checked on submission as for other
    // payments.
    HRESULT raw_CreateTestPayment(Core::IEFPPayment** payment) override;
    HRESULT raw_CreateTestServiceCredentials(Core::IEFPServiceCredentials** credentials) override;
    // Has no Sync form in this class, but its answer is kept like the others.
    HRESULT raw_SubmitEnrollment(Core::IEFPServiceCredentials* credentials, Core::IEFPEnrollment* enrollment,
                                 Core::IEFPTransactionResponse** response) override;
    HRESULT raw_SubmitFiling(Core::IEFPServiceCredentials* credentials, Core::IEFPFiling* filing,
                             Core::IEFPTransactionResponse** response) override;
    HRESULT raw_SyncSubmitFiling(Core::IEFPServiceCredentials* credentials, Core::IEFPFiling* filing,
                                 std::int64_t token, Core::IEFPTransactionResponseList** responses) override;
    HRESULT raw_CreateEFPEnrollment(Core::IEFPEnrollment** enrollment) override;
    HRESULT raw_CreateEFPFiling(Core::IEFPFiling** filing) override;
    // Payment and filing are accepted or rejected together, in one response. Neither may be null.
    HRESULT raw_SubmitPaymentAndFiling(Core::IEFPServiceCredentials* credentials, Core::IEFPPayment* payment,
                                       Core::IEFPFiling* filing,
                                       Core::IEFPTransactionResponse** response) override;
    HRESULT raw_SyncSubmitPaymentAndFiling(Core::IEFPServiceCredentials* credentials,
                                           Core::IEFPPayment* payment, Core::IEFPFiling* filing,
                                           std::int64_t token,
                                           Core::IEFPTransactionResponseList** responses) override;

    /// With `flag` set, an accepted filing is kept by the engine for warehousing, not sent to the agency.
    HRESULT raw_SyncSubmitW2ForWarehousing(Core::IEFPServiceCredentials* credentials,
                                           Core::IEFPFiling* filing, std::int64_t token, VARIANT_BOOL flag,
                                           Core::IEFPTransactionResponseList** responses) override;

    // The component never keeps agency credentials, whatever `storeCredential` asks: its answer says so.
    HRESULT raw_SyncSubmitPaymentWithCredential(Core::IEFPServiceCredentials* credentials,
                                                Core::IEFPPayment* payment,
                                                Core::IEFPAgencyCredentials* agencyCredentials,
                                                VARIANT_BOOL storeCredential, std::int64_t token,
                                                Core::IEFPTransactionCredRespList** credResp) override;
    // The answer repeats the signer's name and contact details but leaves out user id, password
    // and PIN.
    HRESULT raw_SyncSubmitFilingWithCredential(Core::IEFPServiceCredentials* credentials,
                                               Core::IEFPFiling* filing,
                                               Core::IEFPAgencyCredentials* agencyCredentials,
                                               VARIANT_BOOL storeCredential, std::int64_t token,
                                               Core::IEFPTransactionCredRespList** credResp) override;
    // A fault in the payment, the filing or the sign-in rejects all of it.
    HRESULT raw_SyncSubmitPaymentAndFilingWithCredential(
        Core::IEFPServiceCredentials* credentials, Core::IEFPPayment* payment, Core::IEFPFiling* filing,
        Core::IEFPAgencyCredentials* agencyCredentials, VARIANT_BOOL storeCredential, std::int64_t token,
        Core::IEFPTransactionCredRespList** credResp) override;
};

}  // namespace standin
