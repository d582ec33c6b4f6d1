#pragma once

#include <velquin/base/Date.h>
#include <velquin/windows/Types.h>

#include <vector>

// The payroll tax forms that the company has filed, and the templates that they are filled in from.

class VelPayrollTaxForm {
public:
    struct Fields {
        std::int32_t id = 0;
        Util::TString name;
        Util::TString agency;
        DateType32 periodEnd;
        DateType32 filedOn;
        Util::TString status;
    };

    explicit VelPayrollTaxForm(Fields fields) : m_fields(std::move(fields)) {}

    const Fields& GetFields() const { return m_fields; }
    /// One record of a data dump.
    Util::TString ToString() const;

private:
    Fields m_fields;
};

class VelPayrollTaxFormTemplate {
public:
    struct Fields {
        std::int32_t id = 0;
        Util::TString name;
        Util::TString agency;
        Util::TString version;
    };

    explicit VelPayrollTaxFormTemplate(Fields fields) : m_fields(std::move(fields)) {}

    const Fields& GetFields() const { return m_fields; }
    Util::TString ToString() const;

private:
    Fields m_fields;
};

class VelPayrollTaxFormBusinessObject {
public:
    /// Appends every filed form, oldest first. Negative when they cannot be read.
    HRESULT GetCollection(std::vector<VelPayrollTaxForm>& forms) const;
};

class VelPayrollTaxFormTemplateBusinessObject {
public:
    HRESULT GetCollection(std::vector<VelPayrollTaxFormTemplate>& templates) const;
};
