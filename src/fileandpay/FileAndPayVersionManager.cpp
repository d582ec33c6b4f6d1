#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FileAndPayVersionManager.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>
#include <tamsel/fileandpay/gateway/ProcessorAdapters.h>

#include <velquin/base/Log.h>

namespace {

constexpr Util::LogChannel kLog{"fileandpayversionmanager", Util::LogLevel::Error, Util::LogEvent::General};

template <class Probe>
bool AskOnce(std::optional<bool>& answer, Probe probe) {
    if (!answer) {
        // Even a probe that throws is not run again.
        answer = false;
        answer = probe();
    }
    return *answer;
}

/// Null, whatever the reason, when the object does not give the newer interface.
template <class Newer, class Older>
_com_ptr_t<Newer> Query(const _com_ptr_t<Older>& object) {
    _com_ptr_t<Newer> newer;
    return SUCCEEDED(object.QueryInterface(newer)) ? newer : nullptr;
}

template <class Newer, class Older>
bool Offers(const _com_ptr_t<Older>& object) {
    return static_cast<bool>(Query<Newer>(object));
}

IRulesInfoAdapter& RulesInfo() { return *FileAndPayComFacade::GetInstance().RulesInfoAdapterInstance(); }

template <class Interface>
bool RulesInfoOffers() {
    return Offers<Interface>(RulesInfo().GetIRulesInfoPtr());
}

template <class Interface>
bool AProcessorOffers() {
    return Offers<Interface>(IEFPTransactionProcessorAdapter().GetIEFPTransactionProcessorPtr());
}

template <class Adapter>
Adapter* CastTo(ISubmitMethodAdapter& method) {
    const auto newer = Query<typename Adapter::Interface>(method.GetISubmitMethodPtr());
    return newer ? new Adapter(newer) : nullptr;
}

}  // namespace

std::unique_ptr<FileAndPayVersionManager> FileAndPayVersionManager::m_instance;

FileAndPayVersionManager& FileAndPayVersionManager::GetInstance() {
    if (!m_instance) m_instance.reset(new FileAndPayVersionManager());
    return *m_instance;
}

FileAndPayVersionManager::FileAndPayVersionManager() {
    CoInitialize();
    InitVersionFlags();
}

// A copy ends COM when it dies, so it must have started it too.
FileAndPayVersionManager::FileAndPayVersionManager(const FileAndPayVersionManager& other)
    : m_answers(other.m_answers) {
    CoInitialize();
}

FileAndPayVersionManager& FileAndPayVersionManager::operator=(const FileAndPayVersionManager& other) =
    default;

FileAndPayVersionManager::~FileAndPayVersionManager() { CoUninitialize(); }

void FileAndPayVersionManager::InitVersionFlags() { m_answers = {}; }

HRESULT FileAndPayVersionManager::GetAPaymentTemplate(IRulesPaymentTemplateAdapter& sample) {
    IRulesInfoAdapter& rules = RulesInfo();
    std::vector<Util::TString> ids;
    RETURN_IF_FAILED(rules.GetActivePaymentTemplateIDList(ids));
    if (ids.empty()) {
        Util::Log(kLog)("Found no payment template IDs from the agency rules; cannot check version.");
        return E_FAIL;
    }
    return rules.GetPaymentTemplate(ids.front(), sample);
}

HRESULT FileAndPayVersionManager::GetASubmitMethod(ISubmitMethodAdapter& sample) {
    IRulesPaymentTemplateAdapter payment;
    RETURN_IF_FAILED(GetAPaymentTemplate(payment));
    std::vector<Util::TString> ids;
    RETURN_IF_FAILED(payment.GetActiveSubmitMethodIDList(ids));
    if (ids.empty()) {
        Util::Log(kLog)(
            "Found no active submit method IDs on payment template; cannot check agency rules version.");
        return E_FAIL;
    }
    return payment.GetSubmitMethod(ids.front(), sample);
}

template <class Interface>
bool FileAndPayVersionManager::ASubmitMethodOffers() {
    ISubmitMethodAdapter sample;
    return SUCCEEDED(GetASubmitMethod(sample)) && Offers<Interface>(sample.GetISubmitMethodPtr());
}

bool FileAndPayVersionManager::IsValidSettlementDateExistsAvailable() {
    return AskOnce(m_answers.validSettlementDateExists,
                   [this] { return ASubmitMethodOffers<Rules::ISubmitMethod2>(); });
}

bool FileAndPayVersionManager::IsFileAndPayTogetherAvailable() {
    return AskOnce(m_answers.fileAndPayTogether, [this] {
        IRulesPaymentTemplateAdapter sample;
        return SUCCEEDED(GetAPaymentTemplate(sample)) &&
               Offers<Rules::IRulesPaymentTemplate2>(sample.GetIRulesPaymentTemplatePtr());
    });
}

bool FileAndPayVersionManager::IsCredentialStorageAvailable() {
    return AskOnce(m_answers.credentialStorage,
                   AProcessorOffers<PayrollGateway_UI::IEFPTransactionProcessor3>);
}

bool FileAndPayVersionManager::IsComplianceRulesInfoAvailable() {
    return AskOnce(m_answers.complianceRulesInfo, RulesInfoOffers<Rules::IPaymentRulesInfo5>);
}

bool FileAndPayVersionManager::IsW2WarehousingAvailable() {
    return AskOnce(m_answers.w2Warehousing, AProcessorOffers<PayrollGateway_UI::IEFPTransactionProcessor2>);
}

bool FileAndPayVersionManager::IsSupportsSettlementDateAvailable() {
    return AskOnce(m_answers.supportsSettlementDate,
                   [this] { return ASubmitMethodOffers<Rules::ISubmitMethod4>(); });
}

bool FileAndPayVersionManager::IsReconciliationInfoAvailable() {
    return AskOnce(m_answers.reconciliationInfo, RulesInfoOffers<Rules::IPaymentRulesInfo6>);
}

ISubmitMethod2Adapter* FileAndPayVersionManager::CastToISubmitMethod2(ISubmitMethodAdapter& method) {
    return CastTo<ISubmitMethod2Adapter>(method);
}

ISubmitMethod3Adapter* FileAndPayVersionManager::CastToISubmitMethod3(ISubmitMethodAdapter& method) {
    return CastTo<ISubmitMethod3Adapter>(method);
}

ISubmitMethod4Adapter* FileAndPayVersionManager::CastToISubmitMethod4(ISubmitMethodAdapter& method) {
    return CastTo<ISubmitMethod4Adapter>(method);
}
