#pragma once

// Adapters of the rules. Their properties are the rows of <velquin/component/rules/Payments.h>.

#include <tamsel/fileandpay/Adapter.h>
#include <tamsel/fileandpay/PaymentPeriodAdapters.h>

#include <velquin/component/rules/Payments.h>

class TAMSEL_API IPaymentFrequencyAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentFrequency, FileAndPayComAdapter);
};

class TAMSEL_API IPaymentFrequency2Adapter : public IPaymentFrequencyAdapter {
    DECLARE_ADAPTER(Rules, IPaymentFrequency2, IPaymentFrequencyAdapter);
};

class TAMSEL_API IPaymentReasonAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentReason, FileAndPayComAdapter);
};

class TAMSEL_API IPaymentMethodRuleAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentMethodRule, FileAndPayComAdapter);
};

/// One way of sending a payment. A day given to SetToday reaches the component with the next
/// GetISubmitMethodPtr, and with nothing else.
class TAMSEL_API ISubmitMethodAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ISubmitMethod, FileAndPayComAdapter);

public:
    HRESULT GetActivePaymentReasonCodeList(std::vector<Util::TString>& codes);
    HRESULT GetPaymentReason(Util::TString code, IPaymentReasonAdapter& reason);
    HRESULT GetTaxIDToAllowNegativesList(std::vector<Util::TString>& taxIds);
    HRESULT ValidateSettlementDate(DateType32 date, bool& valid);
    HRESULT GetDefaultSettlementDate(DateType32& date);
};

class TAMSEL_API ISubmitMethod2Adapter : public ISubmitMethodAdapter {
    DECLARE_ADAPTER(Rules, ISubmitMethod2, ISubmitMethodAdapter);

public:
    HRESULT ValidSettlementDateExists(bool& exists);
};

class TAMSEL_API ISubmitMethod3Adapter : public ISubmitMethod2Adapter {
    DECLARE_ADAPTER(Rules, ISubmitMethod3, ISubmitMethod2Adapter);
};

class TAMSEL_API ISubmitMethod4Adapter : public ISubmitMethod3Adapter {
    DECLARE_ADAPTER(Rules, ISubmitMethod4, ISubmitMethod3Adapter);
};

/// One kind of tax payment to one agency.
class TAMSEL_API IRulesPaymentTemplateAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IRulesPaymentTemplate, FileAndPayComAdapter);

public:
    HRESULT GetPaymentPeriod(IPaymentPeriodRequestAdapter request, IPaymentPeriodAdapter& period);
    HRESULT GetLawIDList(std::vector<Util::TString>& ids);
    HRESULT GetActivePaymentFrequencyIDList(std::vector<Util::TString>& ids);
    HRESULT GetActiveSubmitMethodIDList(std::vector<Util::TString>& ids);
    HRESULT GetPaymentFrequency(Util::TString id, IPaymentFrequencyAdapter& frequency);
    HRESULT GetSubmitMethod(Util::TString id, ISubmitMethodAdapter& method);
    HRESULT GetHolidayList(std::vector<Util::TString>& holidays);
};

/// Adds whether the payment must go with a form, and with which.
class TAMSEL_API IRulesPaymentTemplate2Adapter : public IRulesPaymentTemplateAdapter {
    DECLARE_ADAPTER(Rules, IRulesPaymentTemplate2, IRulesPaymentTemplateAdapter);

public:
    HRESULT GetSubmitMethod3(Util::TString id, ISubmitMethod3Adapter& method);
};

class TAMSEL_API IRulesPaymentTemplate3Adapter : public IRulesPaymentTemplate2Adapter {
    DECLARE_ADAPTER(Rules, IRulesPaymentTemplate3, IRulesPaymentTemplate2Adapter);
};
