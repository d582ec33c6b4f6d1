#include "component/rules/RulesObjects.h"

namespace standin::rules {
namespace {

using namespace Rules;

/// A credential form of an enrolment group, with its title. No credential is ever kept.
_com_ptr_t<ICredentialData> MakeCredentialForm(Record<ICredentialData> form, const std::string& title) {
    const auto header = MakeObject(Record<ICredentialFormHeader>{.TitleLabel = title,
                                                                 .AgencyLabel = "Agency",
                                                                 .PeriodLabel = "Period",
                                                                 .AmountLabel = "Amount",
                                                                 .SettlementDateLabel = "Settlement date",
                                                                 .ReasonLabel = "Reason"});
    form.WindowTitle = title;
    form.Header = header;
    return MakeObject(std::move(form));
}

class EnrollmentGroupObject : public ComObject<IEnrollmentGroup> {
public:
    explicit EnrollmentGroupObject(const EnrollmentGroup& group) : ComObject(group.record), m_group(group) {}

    HRESULT raw_GetCredentialData(ICredentialData** form) override {
        return Answer(form, [&] { return MakeCredentialForm(m_group.credentialForm, Title()); });
    }
    HRESULT raw_GetPaymentMethodRuleList(IRulesList** rules) override {
        return Answer(rules, [&] { return m_group.paymentMethodRules; });
    }
    HRESULT raw_GetEnrollmentCredentialData(ICredentialData** form) override {
        return Answer(form, [&] { return MakeCredentialForm(m_group.credentialForm, "Enrol: " + Title()); });
    }
    HRESULT raw_GetRelatedAgency(IAgency** agency) override {
        return Answer(agency, [&] { return MakeAgency(m_group.agency); });
    }

private:
    const std::string& Title() const { return m_group.credentialForm.WindowTitle; }

    const EnrollmentGroup& m_group;
};

}  // namespace

_com_ptr_t<IEnrollmentGroup> MakeEnrollmentGroup(const std::string& id) {
    return Make<EnrollmentGroupObject>(Find(TheSampleRules().enrollmentGroups, id));
}

}  // namespace standin::rules
