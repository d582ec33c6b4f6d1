#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/PaymentAdapters.h>

DEFINE_ADAPTER(IPaymentFrequency);
DEFINE_ADAPTER(IPaymentFrequency2);
DEFINE_ADAPTER(IPaymentReason);
DEFINE_ADAPTER(IPaymentMethodRule);

DEFINE_ADAPTER(ISubmitMethod);

HRESULT ISubmitMethodAdapter::GetActivePaymentReasonCodeList(std::vector<Util::TString>& codes) {
    return WRAPPED_CALL(GetActivePaymentReasonCodeList, Out(codes));
}

HRESULT ISubmitMethodAdapter::GetPaymentReason(Util::TString code, IPaymentReasonAdapter& reason) {
    return WRAPPED_CALL(GetPaymentReason, In(code), Out(reason));
}

HRESULT ISubmitMethodAdapter::GetTaxIDToAllowNegativesList(std::vector<Util::TString>& taxIds) {
    return WRAPPED_CALL(GetTaxIDToAllowNegativesList, Out(taxIds));
}

HRESULT ISubmitMethodAdapter::ValidateSettlementDate(DateType32 date, bool& valid) {
    return WRAPPED_CALL(ValidateSettlementDate, In(date), Out(valid));
}

HRESULT ISubmitMethodAdapter::GetDefaultSettlementDate(DateType32& date) {
    return WRAPPED_CALL(GetDefaultSettlementDate, Out(date));
}

DEFINE_ADAPTER(ISubmitMethod2);

HRESULT ISubmitMethod2Adapter::ValidSettlementDateExists(bool& exists) {
    return WRAPPED_CALL(ValidSettlementDateExists, Out(exists));
}

DEFINE_ADAPTER(ISubmitMethod3);
DEFINE_ADAPTER(ISubmitMethod4);

DEFINE_ADAPTER(IRulesPaymentTemplate);

HRESULT IRulesPaymentTemplateAdapter::GetPaymentPeriod(IPaymentPeriodRequestAdapter request,
                                                       IPaymentPeriodAdapter& period) {
    return WRAPPED_CALL(GetPaymentPeriod, In(request), Out(period));
}

HRESULT IRulesPaymentTemplateAdapter::GetLawIDList(std::vector<Util::TString>& ids) {
    return WRAPPED_CALL(GetLawIDList, Out(ids));
}

HRESULT IRulesPaymentTemplateAdapter::GetActivePaymentFrequencyIDList(std::vector<Util::TString>& ids) {
    return WRAPPED_CALL(GetActivePaymentFrequencyIDList, Out(ids));
}

HRESULT IRulesPaymentTemplateAdapter::GetActiveSubmitMethodIDList(std::vector<Util::TString>& ids) {
    return WRAPPED_CALL(GetActiveSubmitMethodIDList, Out(ids));
}

HRESULT IRulesPaymentTemplateAdapter::GetPaymentFrequency(Util::TString id,
                                                          IPaymentFrequencyAdapter& frequency) {
    return WRAPPED_CALL(GetPaymentFrequency, In(id), Out(frequency));
}

HRESULT IRulesPaymentTemplateAdapter::GetSubmitMethod(Util::TString id, ISubmitMethodAdapter& method) {
    return WRAPPED_CALL(GetSubmitMethod, In(id), Out(method));
}

HRESULT IRulesPaymentTemplateAdapter::GetHolidayList(std::vector<Util::TString>& holidays) {
    return WRAPPED_CALL(GetHolidayList, Out(holidays));
}

DEFINE_ADAPTER(IRulesPaymentTemplate2);

HRESULT IRulesPaymentTemplate2Adapter::GetSubmitMethod3(Util::TString id, ISubmitMethod3Adapter& method) {
    return WRAPPED_CALL(GetSubmitMethod3, In(id), Out(method));
}

DEFINE_ADAPTER(IRulesPaymentTemplate3);
