#pragma once

#include <tamsel/export.h>

#include <velquin/windows/Types.h>

#include <memory>
#include <optional>

class IRulesPaymentTemplateAdapter;
class ISubmitMethodAdapter;
class ISubmitMethod2Adapter;
class ISubmitMethod3Adapter;
class ISubmitMethod4Adapter;

/// What the installed file-and-pay component can do. Each question is put to the component once in the
/// life of the process, and any failure on the way counts as no. COM runs for as long as the manager lives.
class TAMSEL_API FileAndPayVersionManager {
public:
    static FileAndPayVersionManager& GetInstance();

    FileAndPayVersionManager(const FileAndPayVersionManager& other);
    FileAndPayVersionManager& operator=(const FileAndPayVersionManager& other);
    virtual ~FileAndPayVersionManager();

    bool IsValidSettlementDateExistsAvailable();
    bool IsFileAndPayTogetherAvailable();
    bool IsCredentialStorageAvailable();
    bool IsComplianceRulesInfoAvailable();
    bool IsW2WarehousingAvailable();
    bool IsSupportsSettlementDateAvailable();
    bool IsReconciliationInfoAvailable();

    // A new adapter over the same object, which the caller deletes; null when the object lacks the version.
    ISubmitMethod2Adapter* CastToISubmitMethod2(ISubmitMethodAdapter& method);
    ISubmitMethod3Adapter* CastToISubmitMethod3(ISubmitMethodAdapter& method);
    ISubmitMethod4Adapter* CastToISubmitMethod4(ISubmitMethodAdapter& method);

    static std::unique_ptr<FileAndPayVersionManager> m_instance;

protected:
    FileAndPayVersionManager();

private:
    /// Each is empty until it has been asked.
    struct Answers {
        std::optional<bool> validSettlementDateExists;
        std::optional<bool> fileAndPayTogether;
        std::optional<bool> credentialStorage;
        std::optional<bool> complianceRulesInfo;
        std::optional<bool> w2Warehousing;
        std::optional<bool> supportsSettlementDate;
        std::optional<bool> reconciliationInfo;
    };

    void InitVersionFlags();
    HRESULT GetAPaymentTemplate(IRulesPaymentTemplateAdapter& sample);
    HRESULT GetASubmitMethod(ISubmitMethodAdapter& sample);
    template <class Interface>
    bool ASubmitMethodOffers();

    Answers m_answers;
};
