#include "fileandpay/gateway/GatewayAdapter.h"

#include <tamsel/fileandpay/gateway/ProcessorAdapters.h>

namespace {
constexpr const char* kSource = "fileandpaypayrollgatewayui";
}

DEFINE_CREATABLE_ADAPTER(IEFPTransactionProcessor, PayrollGateway_UI::CLSID_EFPTransactionProcessor);

HRESULT IEFPTransactionProcessorAdapter::CreatePayment(IEFPPaymentAdapter& payment) {
    return WRAPPED_CALL(CreatePayment, Out(payment));
}

HRESULT IEFPTransactionProcessorAdapter::CreateTestPayment(IEFPPaymentAdapter& payment) {
    return WRAPPED_CALL(CreateTestPayment, Out(payment));
}

HRESULT IEFPTransactionProcessorAdapter::CreateEFPFiling(IEFPFilingAdapter& filing) {
    return WRAPPED_CALL(CreateEFPFiling, Out(filing));
}

HRESULT IEFPTransactionProcessorAdapter::CreateEFPEnrollment(IEFPEnrollmentAdapter& enrollment) {
    return WRAPPED_CALL(CreateEFPEnrollment, Out(enrollment));
}

HRESULT IEFPTransactionProcessorAdapter::CreateServiceCredentials(
    IEFPServiceCredentialsAdapter& credentials) {
    return WRAPPED_CALL(CreateServiceCredentials, Out(credentials));
}

HRESULT IEFPTransactionProcessorAdapter::CreateTestServiceCredentials(
    IEFPServiceCredentialsAdapter& credentials) {
    return WRAPPED_CALL(CreateTestServiceCredentials, Out(credentials));
}

HRESULT IEFPTransactionProcessorAdapter::SubmitPayment(IEFPServiceCredentialsAdapter credentials,
                                                       IEFPPaymentAdapter payment,
                                                       IEFPTransactionResponseAdapter& response) {
    return WRAPPED_CALL(SubmitPayment, Whole(credentials), Whole(payment), Out(response));
}

HRESULT IEFPTransactionProcessorAdapter::SubmitFiling(IEFPServiceCredentialsAdapter credentials,
                                                      IEFPFilingAdapter filing,
                                                      IEFPTransactionResponseAdapter& response) {
    return WRAPPED_CALL(SubmitFiling, Whole(credentials), Whole(filing), Out(response));
}

HRESULT IEFPTransactionProcessorAdapter::SubmitPaymentAndFiling(IEFPServiceCredentialsAdapter credentials,
                                                                IEFPPaymentAdapter payment,
                                                                IEFPFilingAdapter filing,
                                                                IEFPTransactionResponseAdapter& response) {
    return WRAPPED_CALL(SubmitPaymentAndFiling, Whole(credentials), Whole(payment), Whole(filing),
                        Out(response));
}

HRESULT IEFPTransactionProcessorAdapter::SubmitEnrollment(IEFPServiceCredentialsAdapter credentials,
                                                          IEFPEnrollmentAdapter enrollment,
                                                          IEFPTransactionResponseAdapter& response) {
    return WRAPPED_CALL(SubmitEnrollment, Whole(credentials), Whole(enrollment), Out(response));
}

HRESULT IEFPTransactionProcessorAdapter::SyncSubmitPayment(IEFPServiceCredentialsAdapter credentials,
                                                           IEFPPaymentAdapter payment, std::int64_t token,
                                                           IEFPTransactionResponseListAdapter& responses) {
    return WRAPPED_CALL(SyncSubmitPayment, Whole(credentials), Whole(payment), In(token), Out(responses));
}

HRESULT IEFPTransactionProcessorAdapter::SyncSubmitFiling(IEFPServiceCredentialsAdapter credentials,
                                                          IEFPFilingAdapter filing, std::int64_t token,
                                                          IEFPTransactionResponseListAdapter& responses) {
    return WRAPPED_CALL(SyncSubmitFiling, Whole(credentials), Whole(filing), In(token), Out(responses));
}

HRESULT IEFPTransactionProcessorAdapter::SyncSubmitPaymentAndFiling(
    IEFPServiceCredentialsAdapter credentials, IEFPPaymentAdapter payment, IEFPFilingAdapter filing,
    std::int64_t token, IEFPTransactionResponseListAdapter& responses) {
    return WRAPPED_CALL(SyncSubmitPaymentAndFiling, Whole(credentials), Whole(payment), Whole(filing),
                        In(token), Out(responses));
}

HRESULT IEFPTransactionProcessorAdapter::Synchronize(IEFPServiceCredentialsAdapter credentials,
                                                     std::int64_t token,
                                                     IEFPTransactionResponseListAdapter& responses) {
    return WRAPPED_CALL(Synchronize, Whole(credentials), In(token), Out(responses));
}

DEFINE_CREATABLE_VERSION(IEFPTransactionProcessor2);

HRESULT IEFPTransactionProcessor2Adapter::SyncSubmitW2ForWarehousing(
    IEFPServiceCredentialsAdapter credentials, IEFPFilingAdapter filing, std::int64_t token, bool flag,
    IEFPTransactionResponseListAdapter& responses) {
    return WRAPPED_CALL(SyncSubmitW2ForWarehousing, Whole(credentials), Whole(filing), In(token), In(flag),
                        Out(responses));
}

DEFINE_CREATABLE_VERSION(IEFPTransactionProcessor3);

HRESULT IEFPTransactionProcessor3Adapter::SyncSubmitPaymentWithCredential(
    IEFPServiceCredentialsAdapter credentials, IEFPPaymentAdapter payment,
    IEFPAgencyCredentialsAdapter agencyCredentials, bool storeCredential, std::int64_t token,
    IEFPTransactionCredRespListAdapter& credResp) {
    return WRAPPED_CALL(SyncSubmitPaymentWithCredential, Whole(credentials), Whole(payment),
                        Whole(agencyCredentials), In(storeCredential), In(token), Out(credResp));
}

HRESULT IEFPTransactionProcessor3Adapter::SyncSubmitFilingWithCredential(
    IEFPServiceCredentialsAdapter credentials, IEFPFilingAdapter filing,
    IEFPAgencyCredentialsAdapter agencyCredentials, bool storeCredential, std::int64_t token,
    IEFPTransactionCredRespListAdapter& credResp) {
    return WRAPPED_CALL(SyncSubmitFilingWithCredential, Whole(credentials), Whole(filing),
                        Whole(agencyCredentials), In(storeCredential), In(token), Out(credResp));
}

HRESULT IEFPTransactionProcessor3Adapter::SyncSubmitPaymentAndFilingWithCredential(
    IEFPServiceCredentialsAdapter credentials, IEFPPaymentAdapter payment, IEFPFilingAdapter filing,
    IEFPAgencyCredentialsAdapter agencyCredentials, bool storeCredential, std::int64_t token,
    IEFPTransactionCredRespListAdapter& credResp) {
    return WRAPPED_CALL(SyncSubmitPaymentAndFilingWithCredential, Whole(credentials), Whole(payment),
                        Whole(filing), Whole(agencyCredentials), In(storeCredential), In(token),
                        Out(credResp));
}
