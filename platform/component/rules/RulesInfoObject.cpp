#include "component/rules/RulesObjects.h"

#include <standin/component/RulesComponent.h>
#include <standin/windows/ComRegistry.h>

#include <algorithm>

namespace standin::rules {
namespace {

using namespace Rules;

/// The kinds of period, from the most frequent.
constexpr PeriodKind kByFrequency[] = {PeriodKind::EachPayroll, PeriodKind::SemiWeekly, PeriodKind::Weekly,
                                       PeriodKind::Monthly,     PeriodKind::Quarterly,  PeriodKind::Annual};

int Rank(PeriodKind kind) { return static_cast<int>(std::ranges::find(kByFrequency, kind) - kByFrequency); }

const SampleRules& Sample() { return TheSampleRules(); }

/// The root of the rules, in all of its versions.
class RulesInfo : public ComObject<IRulesInfo, IPaymentRulesInfo2, IPaymentRulesInfo3, IPaymentRulesInfo4,
                                   IPaymentRulesInfo5, IPaymentRulesInfo6> {
public:
    RulesInfo() : ComObject(Sample().records) {}

    HRESULT raw_GetActiveJurisdictionIDList(IRulesList** ids) override {
        return Answer(ids, [] { return IdsOf(Sample().jurisdictions); });
    }
    HRESULT raw_GetActiveAgencyIDList(IRulesList** ids) override {
        return Answer(ids, [] { return IdsOf(Sample().agencies); });
    }
    HRESULT raw_GetActivePaymentTemplateIDList(IRulesList** ids) override {
        return Answer(ids, [] { return IdsOf(Sample().paymentTemplates); });
    }
    HRESULT raw_GetActivePaymentTemplateIDListFromLawIDs(IRulesList* lawIds, IRulesList** ids) override {
        return Answer(ids, [&] { return IdsServing(Sample().paymentTemplates, TextsOf(lawIds)); });
    }
    HRESULT raw_GetPaymentTemplateID(std::int64_t number, BSTR* id) override {
        return Answer(id, [&] {
            for (const auto& [templateId, payment] : Sample().paymentTemplates)
                if (payment.number == number) return templateId;
            throw _com_error(E_INVALIDARG);
        });
    }
    HRESULT raw_GetActiveEnrollmentGroupIDList(IRulesList** ids) override {
        return Answer(ids, [] { return IdsOf(Sample().enrollmentGroups); });
    }
    HRESULT raw_GetActiveEnrollmentGroupIDListFromLawIDs(IRulesList* lawIds, BSTR submitMethodId,
                                                         IRulesList** ids) override {
        return Answer(ids, [&] {
            const Texts laws = TextsOf(lawIds);
            const std::string type = TextOf(submitMethodId);
            Texts groups;
            for (const auto& [templateId, payment] : Sample().paymentTemplates)
                for (const SubmitMethod& each : payment.submitMethods) {
                    const Record<ISubmitMethod>& method = each.Method();
                    if (Overlap(payment.laws, laws) && (type.empty() || method.SubmitMethodType == type) &&
                        !method.EnrollmentGroupID.empty() &&
                        std::ranges::count(groups, method.EnrollmentGroupID) == 0)
                        groups.push_back(method.EnrollmentGroupID);
                }
            return groups;
        });
    }
    HRESULT raw_GetEnrollmentGroup(BSTR id, IEnrollmentGroup** group) override {
        return Answer(group, [&] { return MakeEnrollmentGroup(TextOf(id)); });
    }
    /// Succeeds without a group for a submit method that needs no enrolment.
    HRESULT raw_GetEnrollmentGroupFromPaymentTemplate(BSTR templateId, BSTR submitMethodId,
                                                      IEnrollmentGroup** group) override {
        return Answer(group, [&] {
            const PaymentTemplate& payment = Find(Sample().paymentTemplates, TextOf(templateId));
            const SubmitMethod* method = payment.SubmitMethodNamed(TextOf(submitMethodId));
            if (!method) throw _com_error(E_INVALIDARG);
            const std::string& group = method->Method().EnrollmentGroupID;
            return group.empty() ? _com_ptr_t<IEnrollmentGroup>() : MakeEnrollmentGroup(group);
        });
    }
    HRESULT raw_GetJurisdiction(BSTR id, IJurisdiction** jurisdiction) override {
        return Answer(jurisdiction, [&] { return MakeJurisdiction(TextOf(id)); });
    }
    HRESULT raw_GetAgency(BSTR id, IAgency** agency) override {
        return Answer(agency, [&] { return MakeAgency(TextOf(id)); });
    }
    HRESULT raw_GetPaymentTemplate(BSTR id, IRulesPaymentTemplate** payment) override {
        return Answer(payment, [&] { return MakePaymentTemplate<IRulesPaymentTemplate>(TextOf(id)); });
    }
    HRESULT raw_GetPaymentPeriod(IPaymentPeriodRequest* request, IPaymentPeriod** period) override {
        return Answer(period, [&] { return MakePaymentPeriod(AnswerRequest(request).one); });
    }
    HRESULT raw_GetPaymentPeriod(IPaymentPeriodRequest* request, IPaymentPeriod2** period) override {
        return Answer(period, [&] { return MakePaymentPeriod2(AnswerRequest(request).both); });
    }
    HRESULT raw_GetMoreFrequentFrequencies(BSTR templateId, BSTR frequencyId, IRulesList** ids) override {
        return Answer(ids, [&] {
            const PaymentTemplate& payment = Find(Sample().paymentTemplates, TextOf(templateId));
            const Frequency* given = payment.FrequencyNamed(TextOf(frequencyId));
            if (!given) throw _com_error(E_INVALIDARG);
            Texts more;
            for (const Frequency& frequency : payment.frequencies)
                if (Rank(frequency.due.period) < Rank(given->due.period)) more.push_back(frequency.Id());
            return more;
        });
    }
    HRESULT raw_GetPaymentTemplate2(BSTR id, IRulesPaymentTemplate2** payment) override {
        return Answer(payment, [&] { return MakePaymentTemplate<IRulesPaymentTemplate2>(TextOf(id)); });
    }
    HRESULT raw_GetPaymentDueDate(IPaymentPeriodRequest* request, DATE* dueDate) override {
        return Answer(dueDate, [&] { return AnswerRequest(request).one.DueDate; });
    }
    HRESULT raw_GetComplianceRulesInfo(IComplianceRulesInfo** compliance) override {
        return Answer(compliance, [] { return MakeComplianceRulesInfo(); });
    }
    HRESULT raw_GetPaymentTemplate3(BSTR id, IRulesPaymentTemplate3** payment) override {
        return Answer(payment, [&] { return MakePaymentTemplate<IRulesPaymentTemplate3>(TextOf(id)); });
    }
};

}  // namespace

_com_ptr_t<IAgency> MakeAgency(const std::string& id) { return MakeObject(Find(Sample().agencies, id)); }

_com_ptr_t<IJurisdiction> MakeJurisdiction(const std::string& id) {
    return MakeObject(Find(Sample().jurisdictions, id));
}

}  // namespace standin::rules

namespace standin {

void InstallRulesComponent() {
    RegisterComClass(Rules::CLSID_RulesInfo, [] { return Make<rules::RulesInfo>()->Unknown(); });
    RegisterComClass(Rules::CLSID_FormRulesInfo, rules::MakeFormRulesInfo);
    RegisterComClass(Rules::CLSID_PaymentPeriodRequest,
                     [] { return MakeObject(Record<Rules::IPaymentPeriodRequest>())->Unknown(); });
    RegisterComClass(Rules::CLSID_RulesList, [] { return MakeRulesList(); });
}

void UninstallRulesComponent() {
    for (const CLSID& classId : {Rules::CLSID_RulesInfo, Rules::CLSID_FormRulesInfo,
                                 Rules::CLSID_PaymentPeriodRequest, Rules::CLSID_RulesList})
        UnregisterComClass(classId);
}

const std::string& SampleRulesVersion() {
    return rules::TheSampleRules().records.Of<Rules::IRulesInfo>().VersionNumber;
}

std::vector<_com_ptr_t<Rules::IComplianceItem>> ComplianceItems() {
    std::vector<_com_ptr_t<Rules::IComplianceItem>> items;
    for (const rules::ComplianceItem& item : rules::TheSampleRules().complianceItems)
        items.push_back(rules::MakeComplianceItem(item));
    return items;
}

}  // namespace standin
