#include "component/rules/RulesObjects.h"

namespace standin::rules {
namespace {

using namespace Rules;

/// The credential form of an enrolment group. No credential is ever kept.
_com_ptr_t<ICredentialData> MakeCredentialForm(const EnrollmentGroup& group, const std::string& title) {
    const auto header = MakeObject(Record<ICredentialFormHeader>{.TitleLabel = title,
                                                                 .AgencyLabel = "Agency",
                                                                 .PeriodLabel = "Period",
                                                                 .AmountLabel = "Amount",
                                                                 .SettlementDateLabel = "Settlement date",
                                                                 .ReasonLabel = "Reason"});
    const auto login = MakeObject(Record<ICredentialFormLogin>{
        .TitleLabel = group.loginTitle, .LoginText = group.loginText, .EnrollText = group.enrollText});
    const auto footer = MakeObject(Record<ICredentialFormFooter>{.AuthorizeText = group.authorizeText});
    return MakeObject(Record<ICredentialData>{
        .WindowTitle = title, .IsValid = true, .Header = header, .Login = login, .Footer = footer});
}

class EnrollmentGroupObject : public ComObject<IEnrollmentGroup> {
public:
    explicit EnrollmentGroupObject(const EnrollmentGroup& group)
        : ComObject(Record<IEnrollmentGroup>{.EnrollmentGroupID = group.id,
                                             .UIString = group.uiString,
                                             .UIDescription = group.uiDescription,
                                             .EnrollmentRequired = group.required,
                                             .EnrollViaWebsite = group.viaWebsite,
                                             .WebSiteInstructions = group.websiteInstructions,
                                             .WebSiteEnrollmentURL = group.websiteUrl,
                                             .IsValid = true}),
          m_group(group) {}

    HRESULT raw_GetCredentialData(ICredentialData** form) override {
        return Answer(form, [&] { return MakeCredentialForm(m_group, m_group.windowTitle); });
    }
    HRESULT raw_GetPaymentMethodRuleList(IRulesList** rules) override {
        return Answer(rules, [&] { return m_group.paymentMethodRules; });
    }
    HRESULT raw_GetEnrollmentCredentialData(ICredentialData** form) override {
        return Answer(form, [&] { return MakeCredentialForm(m_group, "Enrol: " + m_group.windowTitle); });
    }
    HRESULT raw_GetRelatedAgency(IAgency** agency) override {
        return Answer(agency, [&] { return MakeAgency(m_group.agency); });
    }

private:
    EnrollmentGroup m_group;
};

}  // namespace

_com_ptr_t<IEnrollmentGroup> MakeEnrollmentGroup(const std::string& id) {
    return Make<EnrollmentGroupObject>(Find(TheSampleRules().enrollmentGroups, id));
}

}  // namespace standin::rules
