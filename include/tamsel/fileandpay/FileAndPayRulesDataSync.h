#pragma once

#include <tamsel/export.h>

#include <velquin/windows/Types.h>

#include <memory>

class CPaymentTemplate;
class VelPayrollTaxFormTemplate;

/// Brings the company's tax form templates, payment templates and payroll items in step with the rules of
/// the file-and-pay component, whenever the rules' version differs from the one that the company last
/// synchronised with. What the rules no longer accept is cleared, and a template whose rules template is
/// gone becomes one that the user keeps. The version is recorded only when every step succeeded.
///
/// Each step calls the next through a virtual operation, so a derived class can replace any of them.
class TAMSEL_API FileAndPayRulesDataSync {
public:
    static FileAndPayRulesDataSync& GetInstance();

    FileAndPayRulesDataSync(const FileAndPayRulesDataSync& other);
    FileAndPayRulesDataSync& operator=(const FileAndPayRulesDataSync& other);
    virtual ~FileAndPayRulesDataSync();

    /// S_OK, doing nothing, without a company that can be written or a working component.
    virtual HRESULT SynchronizeData();

    static std::unique_ptr<FileAndPayRulesDataSync> m_instance;

protected:
    FileAndPayRulesDataSync();

    /// Passes over a template that the rules no longer know, wherever it stands: an obsolete form must not
    /// hold up every later synchronisation. A list that cannot be read whole fails.
    virtual HRESULT SynchronizeFormTemplates();
    virtual HRESULT SynchronizeFormTemplate(VelPayrollTaxFormTemplate& form);
    virtual HRESULT SynchronizePaymentTemplates();
    virtual HRESULT SynchronizePaymentTemplate(CPaymentTemplate& payment);
    virtual HRESULT ChangePaymentTemplateToUserDefined(CPaymentTemplate& payment);
    virtual HRESULT SynchronizePayrollItems();
};
