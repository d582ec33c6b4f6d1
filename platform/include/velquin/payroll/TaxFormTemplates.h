#pragma once

// The tax forms that the company files, each naming the file-and-pay rules' form template, submit method
// and filing frequency.

#include <velquin/base/TString.h>
#include <velquin/company/RecordNumber.h>
#include <velquin/windows/Types.h>

#include <vector>

class VelPayrollTaxFormTemplate {
public:
    RecordNumber GetID() const { return m_id; }
    const Util::TString& GetFormTemplateRulesId() const { return m_formTemplateRulesId; }
    const Util::TString& GetSubmitMethodRulesId() const { return m_submitMethodRulesId; }
    const Util::TString& GetFrequencyRulesId() const { return m_frequencyRulesId; }

    void SetFormTemplateRulesId(const Util::TString& id) { m_formTemplateRulesId = id; }
    void SetSubmitMethodRulesId(const Util::TString& id) { m_submitMethodRulesId = id; }
    void SetFrequencyRulesId(const Util::TString& id) { m_frequencyRulesId = id; }

private:
    friend class VelPayrollTaxFormTemplateBusinessObject;

    RecordNumber m_id = 0;
    Util::TString m_formTemplateRulesId;
    Util::TString m_submitMethodRulesId;
    Util::TString m_frequencyRulesId;
};

class VelPayrollTaxFormTemplateBusinessObject {
public:
    /// Every template of the company, in the order in which they were added. E_FAIL without a company.
    HRESULT GetCollection(std::vector<VelPayrollTaxFormTemplate>& forms);
    /// Fails, and leaves `form` alone, for an id that the company does not have.
    HRESULT GetData(RecordNumber id, VelPayrollTaxFormTemplate& form);
    /// Adds a template that has no id yet, and gives it one.
    HRESULT Save(VelPayrollTaxFormTemplate& form);

    // Each answers S_OK, or E_INVALIDARG for an id that the rules do not know. An empty submit method or
    // frequency is yet to be chosen, and passes.
    HRESULT ValidateFormTemplateRulesId(const Util::TString& formTemplateId);
    HRESULT ValidateSubmitMethodRulesId(const Util::TString& formTemplateId, const Util::TString& methodId);
    HRESULT ValidateFrequencyRulesId(const Util::TString& formTemplateId, const Util::TString& frequencyId);
};

class VelPayrollTaxFormBusinessObject;

class VelBusinessObjectFactory {
public:
    static VelPayrollTaxFormTemplateBusinessObject& GetVelPayrollTaxFormTemplateBusinessObject();
    /// The filed forms: see EFiledForms.h.
    static VelPayrollTaxFormBusinessObject& GetVelPayrollTaxFormBusinessObject();
};
