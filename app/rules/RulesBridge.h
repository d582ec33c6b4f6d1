#pragma once

#include <standin/company/PaymentRules.h>

namespace velhost {

/// Answers the host's questions about the file-and-pay rules through the payroll library's adapters, as
/// the host's payment templates, payroll items and tax forms ask them.
class RulesBridge final : public standin::PaymentRules {
public:
    bool HasTemplate(const Util::TString& templateId) override;
    bool HasSubmitMethod(const Util::TString& templateId, const Util::TString& methodId) override;
    bool HasFrequency(const Util::TString& templateId, const Util::TString& frequencyId) override;
    bool AllowsPreferredDates(const Util::TString& templateId) override;
    Util::TString Description(const Util::TString& templateId) override;
    Util::TString TemplateOfLaw(std::int32_t taxLaw) override;
    bool IsPaidYearly(const CPaymentTemplate& payment) override;
    /// With the library's builders.
    HRESULT BuildTemplate(const CCPayItem& item, CPaymentTemplate& payment) override;

    bool HasFormTemplate(const Util::TString& formTemplateId) override;
    bool HasFormSubmitMethod(const Util::TString& formTemplateId, const Util::TString& methodId) override;
    bool HasFormFrequency(const Util::TString& formTemplateId, const Util::TString& frequencyId) override;
};

/// Answers the platform's questions with the rules bridge for as long as it lives.
class RulesBridgeInstalled {
public:
    RulesBridgeInstalled() : m_previous(standin::SetPaymentRules(&m_bridge)) {}
    RulesBridgeInstalled(const RulesBridgeInstalled&) = delete;
    RulesBridgeInstalled& operator=(const RulesBridgeInstalled&) = delete;
    ~RulesBridgeInstalled() { standin::SetPaymentRules(m_previous); }

private:
    RulesBridge m_bridge;
    standin::PaymentRules* m_previous;
};

}  // namespace velhost
