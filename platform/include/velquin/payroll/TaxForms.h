#pragma once

// The payroll tax forms that the company has filed, and the templates of the forms that it files. A template
// names the file-and-pay rules' form template, submit method and filing frequency.

#include <velquin/base/Date.h>
#include <velquin/base/TString.h>
#include <velquin/company/RecordNumber.h>
#include <velquin/windows/Types.h>

#include <vector>

class VelPayrollTaxForm {
public:
    struct Fields {
        std::int32_t id = 0;
        Util::TString name;
        Util::TString agency;
        DateType32 periodEnd;
        DateType32 filedOn;
        Util::TString status;

        // Of a form filed electronically. The status is then a key such as "AgencyAck".
        RecordNumber formTemplate = 0;
        DateType32 periodBegin;
        Util::TString confirmationCode;
        Util::TString agencyAckNumber;
        /// Such as the reason for a rejection.
        Util::TString message;
    };

    explicit VelPayrollTaxForm(Fields fields) : m_fields(std::move(fields)) {}

    const Fields& GetFields() const { return m_fields; }
    RecordNumber GetRecordId() const { return static_cast<RecordNumber>(m_fields.id); }
    RecordNumber GetFormTemplateId() const { return m_fields.formTemplate; }
    const Util::TString& GetEfpFilingStatus() const { return m_fields.status; }
    DateType32 GetPeriodBeginDate() const { return m_fields.periodBegin; }
    DateType32 GetPeriodEndDate() const { return m_fields.periodEnd; }
    const Util::TString& GetConfirmationCode() const { return m_fields.confirmationCode; }
    const Util::TString& GetAgencyAckNum() const { return m_fields.agencyAckNumber; }
    /// One record of a data dump.
    Util::TString ToString() const;

private:
    Fields m_fields;
};

class VelPayrollTaxFormTemplate {
public:
    RecordNumber GetID() const { return m_id; }
    const Util::TString& GetFormTemplateRulesId() const { return m_formTemplateRulesId; }
    const Util::TString& GetSubmitMethodRulesId() const { return m_submitMethodRulesId; }
    const Util::TString& GetFrequencyRulesId() const { return m_frequencyRulesId; }

    void SetFormTemplateRulesId(const Util::TString& id) { m_formTemplateRulesId = id; }
    void SetSubmitMethodRulesId(const Util::TString& id) { m_submitMethodRulesId = id; }
    void SetFrequencyRulesId(const Util::TString& id) { m_frequencyRulesId = id; }

    /// One record of a data dump.
    Util::TString ToString() const;

private:
    friend class VelPayrollTaxFormTemplateBusinessObject;

    RecordNumber m_id = 0;
    Util::TString m_formTemplateRulesId;
    Util::TString m_submitMethodRulesId;
    Util::TString m_frequencyRulesId;
};

class VelPayrollTaxFormBusinessObject {
public:
    /// Appends every filed form, oldest first. Negative when they cannot be read.
    HRESULT GetCollection(std::vector<VelPayrollTaxForm>& forms) const;
};

class VelPayrollTaxFormTemplateBusinessObject {
public:
    /// Every template of the company, in the order in which they were added. E_FAIL without a company.
    HRESULT GetCollection(std::vector<VelPayrollTaxFormTemplate>& forms) const;
    /// Reads the template of the given id. E_INVALIDARG when there is none.
    HRESULT GetData(RecordNumber id, VelPayrollTaxFormTemplate& form) const;
    /// Adds a template that has no id yet, and gives it one; or writes back one that has.
    HRESULT Save(VelPayrollTaxFormTemplate& form);

    // Each answers S_OK, or E_INVALIDARG for an id that the rules do not know. An empty submit method or
    // frequency is yet to be chosen, and passes.
    HRESULT ValidateFormTemplateRulesId(const Util::TString& formTemplateId);
    HRESULT ValidateSubmitMethodRulesId(const Util::TString& formTemplateId, const Util::TString& methodId);
    HRESULT ValidateFrequencyRulesId(const Util::TString& formTemplateId, const Util::TString& frequencyId);

private:
    struct Row;
};
