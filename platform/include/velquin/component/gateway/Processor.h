#pragma once

// The gateway's transaction processor, in three versions. A later version carries only its own entries.

#include <velquin/component/gateway/Transactions.h>

namespace PayrollGateway_UI {

inline constexpr CLSID CLSID_EFPTransactionProcessor{"87F03987-31C1-3B14-9A3F-50C3382B7FFD"};

namespace Core = PayrollGateway_Core;

// The 64-bit token says which answers the host has already seen.
#define IEFPTransactionProcessor_ENTRIES(PROPERTY, METHOD)                                                \
    METHOD(SubmitPayment, Core::IEFPServiceCredentials* credentials, Core::IEFPPayment* payment,          \
           Core::IEFPTransactionResponse** response)                                                      \
    METHOD(SyncSubmitPayment, Core::IEFPServiceCredentials* credentials, Core::IEFPPayment* payment,      \
           std::int64_t token, Core::IEFPTransactionResponseList** responses)                             \
    METHOD(Synchronize, Core::IEFPServiceCredentials* credentials, std::int64_t token,                    \
           Core::IEFPTransactionResponseList** responses)                                                 \
    METHOD(CreateServiceCredentials, Core::IEFPServiceCredentials** credentials)                          \
    METHOD(CreatePayment, Core::IEFPPayment** payment)                                                    \
    METHOD(CreateTestPayment, Core::IEFPPayment** payment)                                                \
    METHOD(CreateTestServiceCredentials, Core::IEFPServiceCredentials** credentials)                      \
    METHOD(SubmitEnrollment, Core::IEFPServiceCredentials* credentials, Core::IEFPEnrollment* enrollment, \
           Core::IEFPTransactionResponse** response)                                                      \
    METHOD(SubmitFiling, Core::IEFPServiceCredentials* credentials, Core::IEFPFiling* filing,             \
           Core::IEFPTransactionResponse** response)                                                      \
    METHOD(SyncSubmitFiling, Core::IEFPServiceCredentials* credentials, Core::IEFPFiling* filing,         \
           std::int64_t token, Core::IEFPTransactionResponseList** responses)                             \
    METHOD(CreateEFPEnrollment, Core::IEFPEnrollment** enrollment)                                        \
    METHOD(CreateEFPFiling, Core::IEFPFiling** filing)                                                    \
    METHOD(SubmitPaymentAndFiling, Core::IEFPServiceCredentials* credentials, Core::IEFPPayment* payment, \
           Core::IEFPFiling* filing, Core::IEFPTransactionResponse** response)                            \
    METHOD(SyncSubmitPaymentAndFiling, Core::IEFPServiceCredentials* credentials,                         \
           Core::IEFPPayment* payment, Core::IEFPFiling* filing, std::int64_t token,                      \
           Core::IEFPTransactionResponseList** responses)
COM_INTERFACE(IEFPTransactionProcessor, "3EA1A4B9-E26B-4854-B9F3-0E83BA1FE6C9");

// The flag follows the token.
#define IEFPTransactionProcessor2_ENTRIES(PROPERTY, METHOD)                                                 \
    METHOD(SyncSubmitW2ForWarehousing, Core::IEFPServiceCredentials* credentials, Core::IEFPFiling* filing, \
           std::int64_t token, VARIANT_BOOL flag, Core::IEFPTransactionResponseList** responses)
COM_INTERFACE(IEFPTransactionProcessor2, "A3A77DB1-3E6A-4381-A86F-47950E0D7123");

// The flag, whether the component may keep the agency credentials, comes before the token.
#define IEFPTransactionProcessor3_ENTRIES(PROPERTY, METHOD)                                                  \
    METHOD(SyncSubmitPaymentWithCredential, Core::IEFPServiceCredentials* credentials,                       \
           Core::IEFPPayment* payment, Core::IEFPAgencyCredentials* agencyCredentials,                       \
           VARIANT_BOOL storeCredential, std::int64_t token, Core::IEFPTransactionCredRespList** credResp)   \
    METHOD(SyncSubmitFilingWithCredential, Core::IEFPServiceCredentials* credentials,                        \
           Core::IEFPFiling* filing, Core::IEFPAgencyCredentials* agencyCredentials,                         \
           VARIANT_BOOL storeCredential, std::int64_t token, Core::IEFPTransactionCredRespList** credResp)   \
    METHOD(SyncSubmitPaymentAndFilingWithCredential, Core::IEFPServiceCredentials* credentials,              \
           Core::IEFPPayment* payment, Core::IEFPFiling* filing,                                             \
           Core::IEFPAgencyCredentials* agencyCredentials, VARIANT_BOOL storeCredential, std::int64_t token, \
           Core::IEFPTransactionCredRespList** credResp)
COM_INTERFACE(IEFPTransactionProcessor3, "1DFAA5E7-DC00-4D61-AB12-7E124D0B7E2E");

}  // namespace PayrollGateway_UI
