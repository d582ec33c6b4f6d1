#include "app/fileandpay/GatewayRequests.h"

#include "app/fileandpay/Gateway.h"

#include <tamsel/fileandpay/AgencyAdapters.h>
#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/PaymentAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

#include <standin/company/Preferences.h>
#include <standin/windows/ChildEnvironment.h>
#include <velquin/company/CLiabilityCheck.h>

#include <algorithm>
#include <cstdlib>

namespace velhost {
namespace {

/// One environment variable for each part of the credentials.
struct CredentialSetting {
    const char* variable;
    void (IEFPServiceCredentialsAdapter::*set)(const Util::TString&);
};

constexpr CredentialSetting kCredentialSettings[] = {
    {"VELHOST_GATEWAY_SENDER_ID", &IEFPServiceCredentialsAdapter::SetSenderId},
    {"VELHOST_GATEWAY_SUBSCRIPTION_KEY", &IEFPServiceCredentialsAdapter::SetSubscriptionKey},
    {"VELHOST_GATEWAY_SERVICE_KEY", &IEFPServiceCredentialsAdapter::SetServiceKey},
};

/// The rules' payment template that the check's payment template stands for.
IRulesPaymentTemplate2Adapter RulesTemplateOf(const CPaymentTemplate& payment) {
    IRulesPaymentTemplate2Adapter rulesTemplate;
    if (IPaymentRulesInfo3Adapter* rules =
            FileAndPayComFacade::GetInstance().PaymentRulesInfo3AdapterInstance())
        rules->GetPaymentTemplate2(payment.GetRulesPaymentTemplateID(), rulesTemplate);
    return rulesTemplate;
}

IAgencyAdapter AgencyOf(const CPaymentTemplate& payment) {
    IAgencyAdapter agency;
    if (IPaymentRulesInfo3Adapter* rules =
            FileAndPayComFacade::GetInstance().PaymentRulesInfo3AdapterInstance())
        rules->GetAgency(RulesTemplateOf(payment).GetAgencyID(), agency);
    return agency;
}

IEFPContactInformationAdapter ContactOf(const Util::TString& name, const Util::TString& address) {
    IEFPContactInformationAdapter contact;
    contact.SetName(name);
    contact.SetAddress(address);
    return contact;
}

}  // namespace

void KeepCredentialsFromChildren() {
    std::vector<std::string> variables;
    for (const CredentialSetting& setting : kCredentialSettings) variables.emplace_back(setting.variable);
    standin::KeepFromChildren(variables);
}

namespace gateway {

/// Made for one call and dropped after it.
IEFPServiceCredentialsAdapter CredentialsFromSettings(IEFPTransactionProcessorAdapter& processor) {
    IEFPServiceCredentialsAdapter credentials;
    processor.CreateServiceCredentials(credentials);
    credentials.SetClientApplication("velhost");
    for (const CredentialSetting& setting : kCredentialSettings)
        if (const char* value = std::getenv(setting.variable)) (credentials.*setting.set)(value);
    return credentials;
}

/// The tax form that a payment of this template goes out with, if any.
Util::TString FormSentWith(const CPaymentTemplate& payment) {
    const IRulesPaymentTemplate2Adapter rulesTemplate = RulesTemplateOf(payment);
    return rulesTemplate.GetMustSubmitWithForm() ? rulesTemplate.GetFormSubmittedWith() : Util::TString();
}

/// The payment request of a recorded e-payment: its lines, the bank account it is paid from, the company and
/// the agency.
bool HasCredentials() {
    return std::ranges::all_of(kCredentialSettings, [](const CredentialSetting& setting) {
        const char* value = std::getenv(setting.variable);
        return value && *value;
    });
}

IEFPPaymentAdapter PaymentOf(IEFPTransactionProcessorAdapter& processor, const Util::TString& submission,
                             const CLiabilityCheck& check) {
    const CPaymentTemplate paymentTemplate = check.GetPaymentTemplate();
    const IAgencyAdapter agency = AgencyOf(paymentTemplate);
    const standin::Preferences company = standin::ReadPreferences();
    const BalType amount = BalNegate(check.GetAmount());

    IEFPPaymentAdapter payment;
    processor.CreatePayment(payment);
    payment.SetAgencyCode(agency.GetAgencyID());
    payment.SetAgencyDescription(agency.GetName());
    payment.SetPaymentDescription(paymentTemplate.GetDisplayName());
    payment.SetPaymentTemplateId(paymentTemplate.GetRulesPaymentTemplateID());
    payment.SetFrequencyId(paymentTemplate.GetRulesFrequencyID());
    payment.SetTransactionId(submission);
    payment.SetSettlementDate(check.GetSettlementDate());
    payment.SetTIN(company.employerId);
    payment.SetStateEIN(paymentTemplate.GetStateID());
    payment.SetTaxpayerName(company.companyName);
    payment.SetIsBusiness(true);
    payment.SetFilingPeriodStart(check.GetAccrualBeginDate());
    payment.SetFilingPeriodEnd(check.GetAccrualEndDate());
    payment.SetFilingPeriodDescription(check.GetPeriodText());
    payment.SetTaxLiabilityAmount(amount);
    payment.SetPayrollDate(check.GetDate());

    IEFPSubcategoryListAdapter lines = payment.GetSubcategories();
    const TransTag& transaction = check.GetTransaction();
    for (std::int32_t index = 1; index <= transaction.GetNumTargets(); ++index) {
        const TargType& target = *transaction.GetTarget(index);
        IEFPSubcategoryAdapter line;
        payment.CreateSubcategory(line);
        line.SetType(target.GetPayItem().GetName());
        line.SetAmount(target.GetAmount());
        line.SetWagesSubjectToTax(target.GetWageBase());
        line.SetDescription(target.GetMemo());
        std::int32_t position = -1;
        lines.Add(line, position);
    }

    const CAccnt account = check.GetAccount();
    IEFPBankAccountAdapter bank;
    bank.SetIsChecking(account.GetPayrollEFPBankAccountType() == EFPBankAccountType::Checking);
    bank.SetAccountNumber(account.GetBankNum());
    bank.SetRoutingTransitNumber(account.GetRoutingNumber());
    bank.SetAccountHolderName(company.companyName);
    bank.SetIsBusinessAccount(true);
    bank.SetBankName(account.GetName());
    payment.SetBankAccount(bank);

    IEFPPaymentInformationAdapter totals;
    totals.SetPaymentAmountTotal(amount);
    totals.SetDebitAmount(amount);
    payment.SetPaymentInformation(totals);
    payment.SetTaxpayerInformation(ContactOf(company.companyName, {}));
    payment.SetContactInformation(ContactOf(check.GetPayee().GetName(), check.GetPayee().GetAddress()));
    return payment;
}

namespace {

SafeArrayPtr FormOf(const IEFPTransactionProcessorAdapter& processor, const Util::TString& formTemplateId,
                    const CLiabilityCheck& check) {
    const Util::TString text = Util::FormatString(
        "<form template=\"%s\" begin=\"%s\" end=\"%s\" amount=\"%s\"/>", formTemplateId.c_str(),
        DateToString(check.GetAccrualBeginDate(), YearFormat::Long).c_str(),
        DateToString(check.GetAccrualEndDate(), YearFormat::Long).c_str(),
        Money2Str(BalNegate(check.GetAmount())).c_str());
    SAFEARRAY* array = nullptr;
    processor.CreateSafeArrayFromCharArray(array, text.c_str(), text.Length());
    return SafeArrayPtr(array);
}

}  // namespace

FormFiling::FormFiling(const IEFPFilingAdapter& filing, SafeArrayPtr form)
    : m_form(std::move(form)), m_filing(filing) {
    m_filing.SetForm(m_form.get());
}

FormFiling FilingOf(IEFPTransactionProcessorAdapter& processor, const IEFPPaymentAdapter& payment,
                    const Util::TString& formTemplateId, const CLiabilityCheck& check) {
    IEFPFilingAdapter filing;
    processor.CreateEFPFiling(filing);
    filing.SetAgencyCode(payment.GetAgencyCode());
    filing.SetAgencyDescription(payment.GetAgencyDescription());
    filing.SetFormTemplateId(formTemplateId);
    filing.SetFrequencyId(payment.GetFrequencyId());
    filing.SetTransactionId(payment.GetTransactionId());
    filing.SetFilingPeriodStart(payment.GetFilingPeriodStart());
    filing.SetFilingPeriodEnd(payment.GetFilingPeriodEnd());
    return FormFiling(filing, FormOf(processor, formTemplateId, check));
}

}  // namespace gateway
}  // namespace velhost
