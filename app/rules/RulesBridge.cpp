#include "app/rules/RulesBridge.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/PaymentTemplateBuilder.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

#include <velquin/base/Clock.h>
#include <velquin/base/Strings.h>

#include <algorithm>

namespace velhost {
namespace {

using Texts = std::vector<Util::TString>;

IRulesInfoAdapter& Rules() { return *FileAndPayComFacade::GetInstance().RulesInfoAdapterInstance(); }

bool Holds(const Texts& texts, const Util::TString& wanted) {
    return std::ranges::any_of(
        texts, [&](const Util::TString& text) { return Util::EqualIgnoringCase(text, wanted); });
}

/// Asked only for an id of the active list, so that an unknown one is no failure to log.
std::optional<IRulesPaymentTemplateAdapter> ActiveTemplate(const Util::TString& templateId) {
    Texts ids;
    if (FAILED(Rules().GetActivePaymentTemplateIDList(ids)) || !Holds(ids, templateId)) return std::nullopt;
    IRulesPaymentTemplateAdapter payment;
    if (FAILED(Rules().GetPaymentTemplate(templateId, payment))) return std::nullopt;
    return payment;
}

std::optional<IRulesFormTemplateAdapter> ActiveForm(const Util::TString& formTemplateId) {
    IFormRulesInfoAdapter& forms = *FileAndPayComFacade::GetInstance().FormRulesInfoAdapterInstance();
    Texts ids;
    if (FAILED(forms.GetActiveFormTemplateIDList(ids)) || !Holds(ids, formTemplateId)) return std::nullopt;
    IRulesFormTemplateAdapter form;
    if (FAILED(forms.GetFormTemplateByFormTemplateID(formTemplateId, form))) return std::nullopt;
    return form;
}

}  // namespace

bool RulesBridge::HasTemplate(const Util::TString& templateId) {
    const auto payment = ActiveTemplate(templateId);
    return payment && payment->GetIsValid() && !payment->GetIsObsolete();
}

bool RulesBridge::HasSubmitMethod(const Util::TString& templateId, const Util::TString& methodId) {
    auto payment = ActiveTemplate(templateId);
    Texts methods;
    return payment && SUCCEEDED(payment->GetActiveSubmitMethodIDList(methods)) && Holds(methods, methodId);
}

bool RulesBridge::HasFrequency(const Util::TString& templateId, const Util::TString& frequencyId) {
    auto payment = ActiveTemplate(templateId);
    Texts frequencies;
    return payment && SUCCEEDED(payment->GetActivePaymentFrequencyIDList(frequencies)) &&
           Holds(frequencies, frequencyId);
}

bool RulesBridge::AllowsPreferredDates(const Util::TString& templateId) {
    const auto payment = ActiveTemplate(templateId);
    return payment && payment->GetIsFrequencyOverrideAllowed();
}

Util::TString RulesBridge::Description(const Util::TString& templateId) {
    const auto payment = ActiveTemplate(templateId);
    return payment ? payment->GetDescription() : Util::TString();
}

Util::TString RulesBridge::TemplateOfLaw(std::int32_t taxLaw) {
    Texts ids;
    if (FAILED(Rules().GetActivePaymentTemplateIDListFromLawIDs({Util::FormatString("%d", taxLaw)}, ids)) ||
        ids.empty())
        return {};
    return ids.front();
}

bool RulesBridge::IsPaidYearly(const CPaymentTemplate& payment) {
    if (payment.IsUserDefined() || payment.UsesPreferredDates())
        return payment.GetUserFrequency() == FileAndPayUserFrequencyType::Annual;
    if (!payment.IsRulesDefined() || !ActiveTemplate(payment.GetRulesPaymentTemplateID())) return false;

    // The rules name no kind of period: a yearly one is the one that holds the whole year.
    const DateType32 newYear = BeginningOfYear(GetSystemDate());
    IPaymentPeriodRequestAdapter request;
    request.SetRequestType(FileAndPayPaymentPeriodRequestType::Rules);
    request.SetPaymentTemplateID(payment.GetRulesPaymentTemplateID());
    request.SetFrequencyId(payment.GetRulesFrequencyID());
    request.SetAccrualDate(newYear);
    IPaymentPeriod2Adapter period;
    try {
        FileAndPayComFacade::GetInstance().PaymentRulesInfo2AdapterInstance()->GetPaymentPeriod(request,
                                                                                                period);
    } catch (const COleException&) {
        // Its due time does not fit the host's date-time: the rules give no period then.
        return false;
    }
    return period.GetRulesPeriodBegin() == newYear &&
           period.GetRulesPeriodEnd() == CreateDate(31, 12, newYear.GetYear());
}

HRESULT RulesBridge::BuildTemplate(const CCPayItem& item, CPaymentTemplate& payment) {
    const std::unique_ptr<PaymentTemplateAbstractBuilder> builder(
        PaymentTemplateAbstractBuilder::GetInstance(item));
    RETURN_IF_FAILED(PaymentTemplateDirector().BuildPaymentTemplate(builder.get()));
    payment = builder->GetPaymentTemplate();
    return S_OK;
}

bool RulesBridge::HasFormTemplate(const Util::TString& formTemplateId) {
    const auto form = ActiveForm(formTemplateId);
    return form && !form->GetIsObsolete();
}

bool RulesBridge::HasFormSubmitMethod(const Util::TString& formTemplateId, const Util::TString& methodId) {
    auto form = ActiveForm(formTemplateId);
    Texts methods;
    return form && SUCCEEDED(form->GetActiveSubmitMethodIDList(methods)) && Holds(methods, methodId);
}

bool RulesBridge::HasFormFrequency(const Util::TString& formTemplateId, const Util::TString& frequencyId) {
    const auto form = ActiveForm(formTemplateId);
    return form && Util::EqualIgnoringCase(form->GetFormFilingFrequency().GetFormFrequencyID(), frequencyId);
}

}  // namespace velhost
