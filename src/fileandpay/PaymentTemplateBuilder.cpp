#include "fileandpay/WriteLock.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/PaymentTemplateBuilder.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

#include <velquin/base/Guid.h>
#include <velquin/base/Log.h>
#include <velquin/base/Strings.h>
#include <velquin/company/EdListViewIter.h>

namespace {

constexpr Util::LogChannel kLog{"paymenttemplatebuilder", Util::LogLevel::Error, Util::LogEvent::General};

/// The id of the rules' payment template for a tax law, and its description; empty when the rules have none.
std::pair<Util::TString, Util::TString> RulesTemplateOfLaw(std::int32_t law) {
    IRulesInfoAdapter* rules = FileAndPayComFacade::GetInstance().RulesInfoAdapterInstance();
    std::vector<Util::TString> ids;
    if (law < 1 || !rules ||
        FAILED(rules->GetActivePaymentTemplateIDListFromLawIDs({Util::FormatString("%d", law)}, ids)) ||
        ids.empty())
        return {};
    IRulesPaymentTemplateAdapter payment;
    const bool described = SUCCEEDED(rules->GetPaymentTemplate(ids.front(), payment));
    return {ids.front(), described ? payment.GetDescription() : Util::TString()};
}

}  // namespace

PaymentTemplateAbstractBuilder* PaymentTemplateAbstractBuilder::GetInstance(const CCPayItem& item) {
    if (!item.IsLiabilityItem()) return nullptr;
    const auto [rulesTemplateId, description] = RulesTemplateOfLaw(item.GetTaxLaw());
    if (rulesTemplateId.IsEmpty()) return new PaymentTemplateUserDefinedBuilder(item);
    auto* builder = new PaymentTemplateRulesDefinedBuilder(item, rulesTemplateId);
    builder->SetName(description);
    return builder;
}

PaymentTemplateAbstractBuilder::PaymentTemplateAbstractBuilder(const CCPayItem& item)
    : PaymentTemplateAbstractBuilder(item, PaymentTemplateTypeType::None) {}

PaymentTemplateAbstractBuilder::PaymentTemplateAbstractBuilder(const CCPayItem& item,
                                                               PaymentTemplateTypeType type)
    : m_type(type),
      m_payee(item.GetTaxAuthority()),
      m_stateId(item.GetStateID()),
      m_template(item.GetPaymentTemplate()),
      m_item(item) {}

PaymentTemplateAbstractBuilder::PaymentTemplateAbstractBuilder(const PaymentTemplateAbstractBuilder& other) =
    default;
PaymentTemplateAbstractBuilder& PaymentTemplateAbstractBuilder::operator=(
    const PaymentTemplateAbstractBuilder& other) = default;
PaymentTemplateAbstractBuilder::~PaymentTemplateAbstractBuilder() = default;

HRESULT PaymentTemplateAbstractBuilder::BuildPaymentTemplate() {
    if (!m_item.IsValid()) {
        Util::Log(kLog)("Can not build a payment template from an invalid payroll item.");
        return E_ABORT;
    }
    if (IsMatchingPaymentTemplate(m_template)) return S_OK;
    for (CPaymentTemplate& payment : EdListViewIter<CPaymentTemplate>(GetPaymentTemplateListPtr())) {
        if (payment.IsValid() && IsReusablePaymentTemplate(payment)) {
            m_template = payment;
            return S_OK;
        }
    }

    LockReturnInfoType listInfo;
    CLockBase listLock = EdListLockList(GetPaymentTemplateListPtr(), &listInfo);
    if (!listLock.IsLocked() || !listInfo.IsGranted()) {
        Util::Log(kLog)("Can not lock the payment template edlist.");
        return E_ACCESSDENIED;
    }
    CPaymentTemplate fresh(kNewRecordNumber);
    const FileAndPay::WriteLock elementLock(fresh);
    if (!elementLock.Granted()) {
        Util::Log(kLog)("Can not lock the payment template element.");
        return E_ACCESSDENIED;
    }
    RETURN_IF_FAILED(BuildPaymentTemplateContent(&fresh));
    const HRESULT validated = fresh.Validate();
    if (FAILED(validated)) {
        fresh.ClearNeedsToBeWritten();
        return validated;
    }
    if (fresh.Save().Failed()) return E_FAIL;
    m_template = fresh;
    m_isPaymentTemplateNew = true;
    return validated;
}

Util::TString PaymentTemplateAbstractBuilder::GetRulesPaymentTemplateID() { return {}; }
Util::TString PaymentTemplateAbstractBuilder::GetName() { return m_name; }
PaymentTemplateTypeType PaymentTemplateAbstractBuilder::GetPaymentTemplateType() { return m_type; }
const CPaymentTemplate& PaymentTemplateAbstractBuilder::GetPaymentTemplate() const { return m_template; }
bool PaymentTemplateAbstractBuilder::IsPaymentTemplateNew() const { return m_isPaymentTemplateNew; }

Util::TString PaymentTemplateAbstractBuilder::BuildPaymentTemplateName() { return Util::Guid().ToString(); }

Util::TString PaymentTemplateAbstractBuilder::GetNonDuplicateName(CPaymentTemplate* element,
                                                                  const Util::TString& base) {
    constexpr auto kLongest = static_cast<std::int32_t>(kLongestElementName);
    Util::TString candidate = base;
    for (int counter = 2; element && EdListFindDuplicate(*element, candidate); ++counter) {
        const Util::TString suffix = Util::FormatString("%d", counter);
        const auto length = static_cast<std::int32_t>(base.Length());
        const auto suffixLength = static_cast<std::int32_t>(suffix.Length());
        const std::int32_t kept =
            length + 1 + suffixLength > kLongest ? std::max(kLongest - 1 - suffixLength, 0) : length;
        candidate =
            Util::FormatString("%s %s", std::string(base.View().substr(0, kept)).c_str(), suffix.c_str());
    }
    return candidate;
}

void PaymentTemplateAbstractBuilder::SetCommonContent(CPaymentTemplate& payment) const {
    payment.SetPaymentTemplateType(m_type);
    payment.SetVendor(m_payee);
    payment.SetStateID(m_stateId);
}

PaymentTemplateRulesDefinedBuilder::PaymentTemplateRulesDefinedBuilder(const CCPayItem& item,
                                                                       Util::TString rulesPaymentTemplateId)
    : PaymentTemplateAbstractBuilder(item, PaymentTemplateTypeType::RulesDefined),
      m_rulesPaymentTemplateId(std::move(rulesPaymentTemplateId)) {}

HRESULT PaymentTemplateRulesDefinedBuilder::BuildPaymentTemplateContent(CPaymentTemplate* payment) {
    if (!payment) {
        Util::Log(kLog)("The payment template pointer parameter is null.");
        return E_INVALIDARG;
    }
    m_name = BuildPaymentTemplateName();
    payment->SetName(m_name);
    payment->SetRulesPaymentTemplateID(m_rulesPaymentTemplateId);
    payment->SetRulesFrequencyID(m_rulesFrequencyId);
    payment->SetVelSubmitMethodID(m_rulesSubmitMethodId);
    SetCommonContent(*payment);
    return S_OK;
}

Util::TString PaymentTemplateRulesDefinedBuilder::GetRulesPaymentTemplateID() {
    return m_rulesPaymentTemplateId;
}

bool PaymentTemplateRulesDefinedBuilder::IsMatchingPaymentTemplate(CPaymentTemplate& payment) {
    return payment.IsValid() && payment.IsRulesDefined() &&
           Util::EqualIgnoringCase(payment.GetRulesPaymentTemplateID(), m_rulesPaymentTemplateId);
}

bool PaymentTemplateRulesDefinedBuilder::IsReusablePaymentTemplate(CPaymentTemplate& payment) {
    return IsMatchingPaymentTemplate(payment);
}

PaymentTemplateUserDefinedBuilder::PaymentTemplateUserDefinedBuilder(const CCPayItem& item)
    : PaymentTemplateAbstractBuilder(item, PaymentTemplateTypeType::UserDefined) {}

HRESULT PaymentTemplateUserDefinedBuilder::BuildPaymentTemplateContent(CPaymentTemplate* payment) {
    if (!payment) {
        Util::Log(kLog)("The payment template pointer parameter is null.");
        return E_INVALIDARG;
    }
    m_name = BuildPaymentTemplateName();
    payment->SetName(m_name);
    SetCommonContent(*payment);
    return S_OK;
}

bool PaymentTemplateUserDefinedBuilder::IsMatchingPaymentTemplate(CPaymentTemplate& payment) {
    return payment.IsValid() && payment.IsUserDefined();
}

bool PaymentTemplateUserDefinedBuilder::IsReusablePaymentTemplate(CPaymentTemplate& /*payment*/) {
    return false;
}

PaymentTemplateDirector::~PaymentTemplateDirector() = default;

HRESULT PaymentTemplateDirector::BuildPaymentTemplate(PaymentTemplateAbstractBuilder* builder) {
    return builder ? builder->BuildPaymentTemplate() : E_INVALIDARG;
}
