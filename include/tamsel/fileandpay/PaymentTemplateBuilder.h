#pragma once

// The builders that give a liability payroll item its payment template: one that the rules define when
// the rules know the item's tax, else one that the user keeps.
//
//     const std::unique_ptr<PaymentTemplateAbstractBuilder> builder(
//         PaymentTemplateAbstractBuilder::GetInstance(item));
//     if (builder && SUCCEEDED(PaymentTemplateDirector().BuildPaymentTemplate(builder.get())))
//         item.SetPaymentTemplate(builder->GetPaymentTemplate());
//
// A builder keeps the item's template when it fits, else reuses one of the list that fits, else saves a new
// one. It never changes the item.

#include <tamsel/export.h>

#include <velquin/company/CCPayItem.h>

class TAMSEL_API PaymentTemplateAbstractBuilder {
public:
    /// Null for an item that is no liability. The caller deletes the builder.
    static PaymentTemplateAbstractBuilder* GetInstance(const CCPayItem& item);

    explicit PaymentTemplateAbstractBuilder(const CCPayItem& item);
    PaymentTemplateAbstractBuilder(const PaymentTemplateAbstractBuilder& other);
    PaymentTemplateAbstractBuilder& operator=(const PaymentTemplateAbstractBuilder& other);
    virtual ~PaymentTemplateAbstractBuilder();

    /// E_ABORT for an item that is not valid, E_ACCESSDENIED when the list or the new template cannot be
    /// locked, or the failure of the new template's content, validation or save.
    virtual HRESULT BuildPaymentTemplate();
    virtual HRESULT BuildPaymentTemplateContent(CPaymentTemplate* payment) = 0;
    virtual Util::TString GetRulesPaymentTemplateID();
    virtual Util::TString GetName();
    virtual PaymentTemplateTypeType GetPaymentTemplateType();

    /// The item's template, until another was found or built.
    const CPaymentTemplate& GetPaymentTemplate() const;
    bool IsPaymentTemplateNew() const;

protected:
    virtual Util::TString BuildPaymentTemplateName();
    /// The base, or else the base and a number, cut to fit a name, that no other element of the list has.
    virtual Util::TString GetNonDuplicateName(CPaymentTemplate* element, const Util::TString& base);

public:
    /// The item's own template already fits.
    virtual bool IsMatchingPaymentTemplate(CPaymentTemplate& payment) = 0;
    /// A template of the list fits.
    virtual bool IsReusablePaymentTemplate(CPaymentTemplate& payment) = 0;

protected:
    PaymentTemplateAbstractBuilder(const CCPayItem& item, PaymentTemplateTypeType type);
    /// Gives a new template its name, which the builder takes too; E_INVALIDARG for no template.
    HRESULT BeginContent(CPaymentTemplate* payment);
    /// Sets what every template gets, after what the builder sets of its own.
    void SetCommonContent(CPaymentTemplate& payment) const;

    PaymentTemplateTypeType m_type = PaymentTemplateTypeType::None;
    Util::TString m_name;
    CName m_payee;
    Util::TString m_stateId;
    CPaymentTemplate m_template;
    bool m_isPaymentTemplateNew = false;
    CCPayItem m_item;
};

/// For a tax that the rules know: bound to the rules' payment template.
class TAMSEL_API PaymentTemplateRulesDefinedBuilder : public PaymentTemplateAbstractBuilder {
public:
    PaymentTemplateRulesDefinedBuilder(const CCPayItem& item, Util::TString rulesPaymentTemplateId);

    HRESULT BuildPaymentTemplateContent(CPaymentTemplate* payment) override;
    Util::TString GetRulesPaymentTemplateID() override;
    bool IsMatchingPaymentTemplate(CPaymentTemplate& payment) override;
    bool IsReusablePaymentTemplate(CPaymentTemplate& payment) override;

    /// The name that a new template would get while none was built.
    void SetName(const Util::TString& name) { m_name = name; }

private:
    Util::TString m_rulesPaymentTemplateId;
    Util::TString m_rulesFrequencyId;
    Util::TString m_rulesSubmitMethodId;
};

/// For everything else: a template that the user keeps up, one for each item.
class TAMSEL_API PaymentTemplateUserDefinedBuilder : public PaymentTemplateAbstractBuilder {
public:
    explicit PaymentTemplateUserDefinedBuilder(const CCPayItem& item);

    HRESULT BuildPaymentTemplateContent(CPaymentTemplate* payment) override;
    bool IsMatchingPaymentTemplate(CPaymentTemplate& payment) override;
    bool IsReusablePaymentTemplate(CPaymentTemplate& payment) override;
};

class TAMSEL_API PaymentTemplateDirector {
public:
    virtual ~PaymentTemplateDirector();
    /// E_INVALIDARG for no builder.
    HRESULT BuildPaymentTemplate(PaymentTemplateAbstractBuilder* builder);
};
