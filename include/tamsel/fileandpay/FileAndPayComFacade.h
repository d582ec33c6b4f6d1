#pragma once

#include <tamsel/export.h>

#include <memory>

class IComplianceRulesInfoAdapter;
class IFormRulesInfoAdapter;
class IFormRulesInfo2Adapter;
class IPaymentRulesInfo2Adapter;
class IPaymentRulesInfo3Adapter;
class IPaymentRulesInfo5Adapter;
class IPaymentRulesInfo6Adapter;
class IRulesInfoAdapter;

/// The way in to the rules of the file-and-pay component.
///
/// Each adapter is made on first use and stays the facade's. One whose construction failed is kept and
/// handed out too, and its failure is logged every time: ask its GetHResult, or IsComWorking.
class TAMSEL_API FileAndPayComFacade {
public:
    /// The first call applies an update of the component, if one is waiting.
    static FileAndPayComFacade& GetInstance();

    FileAndPayComFacade(const FileAndPayComFacade& other);
    FileAndPayComFacade& operator=(const FileAndPayComFacade& other);
    /// Leaves the adapters alone: when the library unloads, COM may have ended.
    virtual ~FileAndPayComFacade();

    /// False, for good, once an adapter has failed.
    bool IsComWorking() const;

    IRulesInfoAdapter* RulesInfoAdapterInstance();
    IPaymentRulesInfo2Adapter* PaymentRulesInfo2AdapterInstance();
    IPaymentRulesInfo3Adapter* PaymentRulesInfo3AdapterInstance();
    /// Null when the component lacks the version.
    IPaymentRulesInfo5Adapter* PaymentRulesInfo5AdapterInstance();
    /// Null when the component lacks the version.
    IPaymentRulesInfo6Adapter* PaymentRulesInfo6AdapterInstance();
    IFormRulesInfoAdapter* FormRulesInfoAdapterInstance();
    IFormRulesInfo2Adapter* FormRulesInfo2AdapterInstance();
    /// Holds no object when the component has no compliance rules.
    IComplianceRulesInfoAdapter* ComplianceRulesInfoAdapterInstance();

    /// Starts COM on this thread until the release, makes the adapters of the versions that the component
    /// offers, and brings the company's rules data in step with the component's rules.
    void InitializeAllComObjects();
    /// Deletes every adapter, and ends COM as often as InitializeAllComObjects started it. True when the
    /// rules information, the payment rules or the form rules had been made.
    bool ReleaseAllComObjects();

    static std::unique_ptr<FileAndPayComFacade> m_instance;

protected:
    FileAndPayComFacade();

private:
    struct TAMSEL_LOCAL Adapters;

    bool m_isComWorking = true;
    Adapters* m_adapters;
};
