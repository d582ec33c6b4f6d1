#pragma once

// What the payroll core knows of the tax forms that a payment is filed with.

#include <velquin/base/TString.h>
#include <velquin/windows/Types.h>

class UpcomingPayment;

/// How the company files one kind of tax form.
class VelPayrollTaxFormTemplate {
public:
    /// "EFE-EFILE" for a form that is filed electronically; empty until it is read.
    const Util::TString& GetSubmitMethodRulesId() const { return m_submitMethodRulesId; }

private:
    friend class VelPayrollTaxFormTemplateBusinessObject;
    Util::TString m_submitMethodRulesId;
};

class VelPayrollTaxFormTemplateBusinessObject {
public:
    /// Fails, and leaves `form` alone, for a form template that the company does not know.
    HRESULT GetData(const Util::TString& formTemplateId, VelPayrollTaxFormTemplate& form) const;
};

namespace VelBusinessObjectFactory {
VelPayrollTaxFormTemplateBusinessObject* GetVelPayrollTaxFormTemplateBusinessObject();
}

/// The host's workflow that files a tax form and pays with it in one submission.
class PayrollFormProcessor {
public:
    void LaunchEFPTForms(UpcomingPayment* payment);
};
