#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/RulesInfoAdapters.h>

#define DEFINE_RULES_LOOKUPS(Adapter)                                                                       \
    HRESULT Adapter::GetActiveJurisdictionIDList(std::vector<Util::TString>& ids) {                         \
        return WRAPPED_CALL(GetActiveJurisdictionIDList, Out(ids));                                         \
    }                                                                                                       \
    HRESULT Adapter::GetActiveAgencyIDList(std::vector<Util::TString>& ids) {                               \
        return WRAPPED_CALL(GetActiveAgencyIDList, Out(ids));                                               \
    }                                                                                                       \
    HRESULT Adapter::GetActivePaymentTemplateIDList(std::vector<Util::TString>& ids) {                      \
        return WRAPPED_CALL(GetActivePaymentTemplateIDList, Out(ids));                                      \
    }                                                                                                       \
    HRESULT Adapter::GetActivePaymentTemplateIDListFromLawIDs(std::vector<Util::TString> lawIds,            \
                                                              std::vector<Util::TString>& ids) {            \
        return WRAPPED_CALL(GetActivePaymentTemplateIDListFromLawIDs, In(lawIds), Out(ids));                \
    }                                                                                                       \
    HRESULT Adapter::GetPaymentTemplateID(std::int64_t number, Util::TString& id) {                         \
        return WRAPPED_CALL(GetPaymentTemplateID, In(number), Out(id));                                     \
    }                                                                                                       \
    HRESULT Adapter::GetActiveEnrollmentGroupIDList(std::vector<Util::TString>& ids) {                      \
        return WRAPPED_CALL(GetActiveEnrollmentGroupIDList, Out(ids));                                      \
    }                                                                                                       \
    HRESULT Adapter::GetActiveEnrollmentGroupIDListFromLawIDs(                                              \
        std::vector<Util::TString> lawIds, Util::TString submitMethodId, std::vector<Util::TString>& ids) { \
        return WRAPPED_CALL(GetActiveEnrollmentGroupIDListFromLawIDs, In(lawIds), In(submitMethodId),       \
                            Out(ids));                                                                      \
    }                                                                                                       \
    HRESULT Adapter::GetEnrollmentGroup(Util::TString id, IEnrollmentGroupAdapter& group) {                 \
        return WRAPPED_CALL(GetEnrollmentGroup, In(id), Out(group));                                        \
    }                                                                                                       \
    HRESULT Adapter::GetEnrollmentGroupFromPaymentTemplate(                                                 \
        Util::TString templateId, Util::TString submitMethodId, IEnrollmentGroupAdapter& group) {           \
        return WRAPPED_CALL(GetEnrollmentGroupFromPaymentTemplate, In(templateId), In(submitMethodId),      \
                            Out(group));                                                                    \
    }                                                                                                       \
    HRESULT Adapter::GetJurisdiction(Util::TString id, IJurisdictionAdapter& jurisdiction) {                \
        return WRAPPED_CALL(GetJurisdiction, In(id), Out(jurisdiction));                                    \
    }                                                                                                       \
    HRESULT Adapter::GetAgency(Util::TString id, IAgencyAdapter& agency) {                                  \
        return WRAPPED_CALL(GetAgency, In(id), Out(agency));                                                \
    }                                                                                                       \
    HRESULT Adapter::GetPaymentTemplate(Util::TString id, IRulesPaymentTemplateAdapter& payment) {          \
        return WRAPPED_CALL(GetPaymentTemplate, In(id), Out(payment));                                      \
    }                                                                                                       \
    static_assert(true)

DEFINE_CREATABLE_ADAPTER(IRulesInfo, Rules::CLSID_RulesInfo);
DEFINE_RULES_LOOKUPS(IRulesInfoAdapter);

HRESULT IRulesInfoAdapter::GetPaymentPeriod(IPaymentPeriodRequestAdapter request,
                                            IPaymentPeriodAdapter& period) {
    return WRAPPED_CALL(GetPaymentPeriod, In(request), Out(period));
}

DEFINE_CREATABLE_ADAPTER(IPaymentRulesInfo2, Rules::CLSID_RulesInfo);
DEFINE_RULES_LOOKUPS(IPaymentRulesInfo2Adapter);

HRESULT IPaymentRulesInfo2Adapter::GetPaymentPeriod(IPaymentPeriodRequestAdapter request,
                                                    IPaymentPeriod2Adapter& period) {
    return WRAPPED_CALL(GetPaymentPeriod, In(request), Out(period));
}

HRESULT IPaymentRulesInfo2Adapter::GetMoreFrequentFrequencies(Util::TString templateId,
                                                              Util::TString frequencyId,
                                                              std::vector<Util::TString>& ids) {
    return WRAPPED_CALL(GetMoreFrequentFrequencies, In(templateId), In(frequencyId), Out(ids));
}

DEFINE_CREATABLE_VERSION(IPaymentRulesInfo3);

HRESULT IPaymentRulesInfo3Adapter::GetPaymentTemplate2(Util::TString id,
                                                       IRulesPaymentTemplate2Adapter& payment) {
    return WRAPPED_CALL(GetPaymentTemplate2, In(id), Out(payment));
}

DEFINE_CREATABLE_VERSION(IPaymentRulesInfo4);

HRESULT IPaymentRulesInfo4Adapter::GetPaymentDueDate(IPaymentPeriodRequestAdapter request,
                                                     DateType32& dueDate) {
    return WRAPPED_CALL(GetPaymentDueDate, In(request), Out(dueDate));
}

DEFINE_CREATABLE_VERSION(IPaymentRulesInfo5);

HRESULT IPaymentRulesInfo5Adapter::GetComplianceRulesInfo(IComplianceRulesInfoAdapter& compliance) {
    return WRAPPED_CALL(GetComplianceRulesInfo, Out(compliance));
}

DEFINE_CREATABLE_VERSION(IPaymentRulesInfo6);

HRESULT IPaymentRulesInfo6Adapter::GetPaymentTemplate3(Util::TString id,
                                                       IRulesPaymentTemplate3Adapter& payment) {
    return WRAPPED_CALL(GetPaymentTemplate3, In(id), Out(payment));
}
