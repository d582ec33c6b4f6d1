#pragma once

#include <velquin/company/CName.h>

enum class PaymentTemplateTypeType { None = 0, RulesDefined = 1, UserDefined = 2 };

/// Within what a payment may be matched with an amount owed for another period.
enum class PaymentPeriodKind { Year = 0, Quarter = 1 };

inline constexpr const char* kEPaySubmitMethodId = "EFE-EPAY";

struct PaymentTemplateFields {
    PaymentTemplateTypeType type = PaymentTemplateTypeType::None;
    RecordNumber vendor = 0;
    Util::TString agencyAccountNumber = {};
    Util::TString stateId = {};

    Util::TString rulesTemplateId = {};
    Util::TString rulesFrequencyId = {};
    Util::TString rulesSubmitMethodId = {};

    /// A rules-defined template follows the user's schedule in place of the agency's.
    bool usesPreferredDates = false;
    /// One of the file-and-pay component's user frequencies; 0 for none.
    std::int32_t userFrequency = 0;
    DateType32 userScheduleDate = {};
    std::int32_t userScheduleNumber = 0;
};

/// To whom, how and when a payroll liability is paid.
class CPaymentTemplate : public EdListElement<EdListTypeType::PaymentTemplate, PaymentTemplateFields> {
public:
    using EdListElement::EdListElement;

    PaymentTemplateTypeType GetPaymentTemplateType() const { return Data().type; }
    bool IsRulesDefined() const { return Data().type == PaymentTemplateTypeType::RulesDefined; }
    bool IsUserDefined() const { return Data().type == PaymentTemplateTypeType::UserDefined; }
    CName GetVendor() const { return CName(Data().vendor); }
    Util::TString GetAgencyAccountNumber() const { return Data().agencyAccountNumber; }
    Util::TString GetStateID() const { return Data().stateId; }
    Util::TString GetRulesPaymentTemplateID() const { return Data().rulesTemplateId; }
    Util::TString GetRulesFrequencyID() const { return Data().rulesFrequencyId; }
    Util::TString GetVelSubmitMethodID() const { return Data().rulesSubmitMethodId; }
    bool UsesPreferredDates() const { return Data().usesPreferredDates; }
    std::int32_t GetUserFrequency() const { return Data().userFrequency; }
    DateType32 GetUserScheduleDate() const { return Data().userScheduleDate; }
    std::int32_t GetUserScheduleNum() const { return Data().userScheduleNumber; }

    void SetPaymentTemplateType(PaymentTemplateTypeType type) { Change().type = type; }
    void SetVendor(const CName& vendor) { Change().vendor = vendor.GetRecNum(); }
    void SetStateID(const Util::TString& id) { Change().stateId = id; }
    void SetRulesPaymentTemplateID(const Util::TString& id) { Change().rulesTemplateId = id; }
    void SetRulesFrequencyID(const Util::TString& id) { Change().rulesFrequencyId = id; }
    void SetVelSubmitMethodID(const Util::TString& id) { Change().rulesSubmitMethodId = id; }
    void SetUsesPreferredDates(bool uses) { Change().usesPreferredDates = uses; }
    void SetUserFrequency(std::int32_t frequency) { Change().userFrequency = frequency; }

    /// Empty, which asks the rules for their default, for an e-payment that the payroll service cannot send.
    Util::TString GetSubmitMethodIDForPeriodRequest(bool canEPay) const;
    /// What the user knows the payment as: the rules' description, else the name of this payroll item, or
    /// of the first one that is paid by the template.
    Util::TString GetDisplayName(RecordNumber payItem = 0) const;
    /// Year for a template that is paid once a year.
    PaymentPeriodKind GetPeriodKind() const;

    bool IsSetUp() const { return Data().type != PaymentTemplateTypeType::None; }
    /// A frequency has been chosen.
    bool IsScheduled() const;
    /// It is scheduled, in a way that the rules accept.
    bool HasValidSchedule() const { return IsScheduled() && SUCCEEDED(ValidateAgainstRules()); }

    // Each answers S_OK or E_INVALIDARG. An empty frequency or submit method is yet to be chosen, and passes.
    HRESULT Validate() const;
    HRESULT ValidateRulesPaymentTemplateID() const;
    HRESULT ValidateRulesSubmitMethodID() const;
    HRESULT ValidateRulesFrequencyID() const;
    HRESULT ValidateUsesPreferredDates() const;

private:
    HRESULT ValidateAgainstRules() const;
};
