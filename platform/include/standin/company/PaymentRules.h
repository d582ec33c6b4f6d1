#pragma once

#include <velquin/company/CCPayItem.h>

namespace standin {

/// What payment templates, payroll items and tax form templates need to know of the file-and-pay rules. The
/// host reaches the rules through the payroll library, so it is the application that supplies this.
class PaymentRules {
public:
    virtual ~PaymentRules() = default;

    virtual bool HasTemplate(const Util::TString& templateId) = 0;
    virtual bool HasSubmitMethod(const Util::TString& templateId, const Util::TString& methodId) = 0;
    virtual bool HasFrequency(const Util::TString& templateId, const Util::TString& frequencyId) = 0;
    virtual bool AllowsPreferredDates(const Util::TString& templateId) = 0;
    /// Empty for a template that the rules do not know.
    virtual Util::TString Description(const Util::TString& templateId) = 0;
    /// The id of the template by which a tax is paid; empty when there is none.
    virtual Util::TString TemplateOfLaw(std::int32_t taxLaw) = 0;
    /// By the agency's schedule or by the user's, whichever the template follows.
    virtual bool IsPaidYearly(const CPaymentTemplate& payment) = 0;
    /// Finds or saves the company's template for an item.
    virtual HRESULT BuildTemplate(const CCPayItem& item, CPaymentTemplate& payment) = 0;

    virtual bool HasFormTemplate(const Util::TString& formTemplateId) = 0;
    virtual bool HasFormSubmitMethod(const Util::TString& formTemplateId, const Util::TString& methodId) = 0;
    virtual bool HasFormFrequency(const Util::TString& formTemplateId, const Util::TString& frequencyId) = 0;
};

/// Answers the rules it replaces. With none, nothing is refused and no template can be built.
PaymentRules* SetPaymentRules(PaymentRules* rules);
/// May be null.
PaymentRules* GetPaymentRules();

}  // namespace standin
