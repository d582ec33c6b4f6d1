#pragma once

// Adapters of the rules. Their properties are the rows of <velquin/component/rules/RulesInfo.h>.

#include <tamsel/fileandpay/Adapter.h>
#include <tamsel/fileandpay/ComplianceAdapters.h>
#include <tamsel/fileandpay/EnrollmentAdapters.h>
#include <tamsel/fileandpay/PaymentAdapters.h>

#include <velquin/component/rules/RulesInfo.h>

/// The calls that IRulesInfoAdapter and IPaymentRulesInfo2Adapter both have.
#define DECLARE_RULES_LOOKUPS                                                                              \
    HRESULT GetActiveJurisdictionIDList(std::vector<Util::TString>& ids);                                  \
    HRESULT GetActiveAgencyIDList(std::vector<Util::TString>& ids);                                        \
    HRESULT GetActivePaymentTemplateIDList(std::vector<Util::TString>& ids);                               \
    HRESULT GetActivePaymentTemplateIDListFromLawIDs(std::vector<Util::TString> lawIds,                    \
                                                     std::vector<Util::TString>& ids);                     \
    HRESULT GetPaymentTemplateID(std::int64_t number, Util::TString& id);                                  \
    HRESULT GetActiveEnrollmentGroupIDList(std::vector<Util::TString>& ids);                               \
    HRESULT GetActiveEnrollmentGroupIDListFromLawIDs(                                                      \
        std::vector<Util::TString> lawIds, Util::TString submitMethodId, std::vector<Util::TString>& ids); \
    HRESULT GetEnrollmentGroup(Util::TString id, IEnrollmentGroupAdapter& group);                          \
    HRESULT GetEnrollmentGroupFromPaymentTemplate(Util::TString templateId, Util::TString submitMethodId,  \
                                                  IEnrollmentGroupAdapter& group);                         \
    HRESULT GetJurisdiction(Util::TString id, IJurisdictionAdapter& jurisdiction);                         \
    HRESULT GetAgency(Util::TString id, IAgencyAdapter& agency);                                           \
    HRESULT GetPaymentTemplate(Util::TString id, IRulesPaymentTemplateAdapter& payment)

/// The root of the rules. The default constructor creates its object.
class TAMSEL_API IRulesInfoAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IRulesInfo, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IRulesInfo.def>
#include <tamsel/fileandpay/AdapterRows.inc>

public:
    DECLARE_RULES_LOOKUPS;
    HRESULT GetPaymentPeriod(IPaymentPeriodRequestAdapter request, IPaymentPeriodAdapter& period);
};

/// IRulesInfoAdapter with a richer payment period, and the first of a chain of versions. The default
/// constructor of each creates an object; if that lacks the version, every call answers E_FAIL.
class TAMSEL_API IPaymentRulesInfo2Adapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo2, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo2.def>
#include <tamsel/fileandpay/AdapterRows.inc>

public:
    DECLARE_RULES_LOOKUPS;
    HRESULT GetPaymentPeriod(IPaymentPeriodRequestAdapter request, IPaymentPeriod2Adapter& period);
    HRESULT GetMoreFrequentFrequencies(Util::TString templateId, Util::TString frequencyId,
                                       std::vector<Util::TString>& ids);
};

class TAMSEL_API IPaymentRulesInfo3Adapter : public IPaymentRulesInfo2Adapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo3, IPaymentRulesInfo2Adapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo3.def>
#include <tamsel/fileandpay/AdapterRows.inc>

public:
    HRESULT GetPaymentTemplate2(Util::TString id, IRulesPaymentTemplate2Adapter& payment);
};

class TAMSEL_API IPaymentRulesInfo4Adapter : public IPaymentRulesInfo3Adapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo4, IPaymentRulesInfo3Adapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo4.def>
#include <tamsel/fileandpay/AdapterRows.inc>

public:
    HRESULT GetPaymentDueDate(IPaymentPeriodRequestAdapter request, DateType32& dueDate);
};

class TAMSEL_API IPaymentRulesInfo5Adapter : public IPaymentRulesInfo4Adapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo5, IPaymentRulesInfo4Adapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo5.def>
#include <tamsel/fileandpay/AdapterRows.inc>

public:
    HRESULT GetComplianceRulesInfo(IComplianceRulesInfoAdapter& compliance);
};

class TAMSEL_API IPaymentRulesInfo6Adapter : public IPaymentRulesInfo5Adapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo6, IPaymentRulesInfo5Adapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo6.def>
#include <tamsel/fileandpay/AdapterRows.inc>

public:
    HRESULT GetPaymentTemplate3(Util::TString id, IRulesPaymentTemplate3Adapter& payment);
};
