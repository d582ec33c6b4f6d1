#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FileAndPayRulesDataSync.h>
#include <tamsel/fileandpay/FileAndPayVersionManager.h>
#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

#include <velquin/base/Log.h>
#include <velquin/payroll/FilePayUpdate.h>

/// The facade's adapters, each null until its first use, and its starts of COM. Copies of the facade share
/// them.
struct FileAndPayComFacade::Adapters {
    std::unique_ptr<IRulesInfoAdapter> rulesInfo;
    std::unique_ptr<IPaymentRulesInfo2Adapter> paymentRulesInfo2;
    std::unique_ptr<IPaymentRulesInfo3Adapter> paymentRulesInfo3;
    std::unique_ptr<IPaymentRulesInfo5Adapter> paymentRulesInfo5;
    std::unique_ptr<IPaymentRulesInfo6Adapter> paymentRulesInfo6;
    std::unique_ptr<IFormRulesInfoAdapter> formRulesInfo;
    std::unique_ptr<IFormRulesInfo2Adapter> formRulesInfo2;
    std::unique_ptr<IComplianceRulesInfoAdapter> complianceRulesInfo;
    /// Those of InitializeAllComObjects that no release has ended yet.
    int comStarts = 0;
};

namespace {

constexpr Util::LogChannel kLog{"fileandpaycomfacade", Util::LogLevel::Error, Util::LogEvent::General};

/// Fills the facade's slots for one of its getters. A failure is logged in that getter's name, and marks
/// the component as not working.
class SlotKeeper {
public:
    explicit SlotKeeper(bool& isComWorking, Util::SourceLocation getter = Util::SourceLocation::current())
        : m_isComWorking(isComWorking), m_getter(getter) {}

    /// The slot's adapter, over an object of its own.
    template <class Adapter>
    Adapter* Created(std::unique_ptr<Adapter>& slot) {
        if (!slot) slot = std::make_unique<Adapter>();
        return Checked(slot);
    }

    /// The slot's adapter, over the object of the facade's rules-information adapter.
    template <class Adapter>
    Adapter* Cast(std::unique_ptr<Adapter>& slot, FileAndPayComFacade& facade) {
        if (slot) return Checked(slot);
        const auto rules = facade.RulesInfoAdapterInstance()->GetIRulesInfoPtr();
        if (!rules) return nullptr;
        _com_ptr_t<typename Adapter::Interface> object;
        if (!Succeeded(rules.QueryInterface(object), "casting IRulesInfo to ", Adapter::Interface::kName))
            return nullptr;
        slot = std::make_unique<Adapter>(object);
        return Checked(slot);
    }

    template <class Adapter>
    Adapter* Checked(const std::unique_ptr<Adapter>& slot) {
        Succeeded(slot->GetHResult(), "calling ", Adapter::Interface::kName, "Adapter");
        return slot.get();
    }

    bool Succeeded(HRESULT result, const char* doing, const char* name, const char* suffix = "") {
        if (SUCCEEDED(result)) return true;
        m_isComWorking = false;
        Util::Log(kLog, m_getter)("Failed when %s%s%s: \"%s\"", doing, name, suffix,
                                  _com_error(result).ErrorMessage());
        return false;
    }

private:
    bool& m_isComWorking;
    Util::SourceLocation m_getter;
};

}  // namespace

std::unique_ptr<FileAndPayComFacade> FileAndPayComFacade::m_instance;

FileAndPayComFacade& FileAndPayComFacade::GetInstance() {
    if (!m_instance) m_instance.reset(new FileAndPayComFacade());
    return *m_instance;
}

FileAndPayComFacade::FileAndPayComFacade() {
    static auto* const neverDestroyed = new Adapters();
    m_adapters = neverDestroyed;
    if (HasNewFilePayUpdate()) DoFilePayUpdate();
}

FileAndPayComFacade::FileAndPayComFacade(const FileAndPayComFacade& other) = default;
FileAndPayComFacade& FileAndPayComFacade::operator=(const FileAndPayComFacade& other) = default;
FileAndPayComFacade::~FileAndPayComFacade() = default;

bool FileAndPayComFacade::IsComWorking() const { return m_isComWorking; }

IRulesInfoAdapter* FileAndPayComFacade::RulesInfoAdapterInstance() {
    return SlotKeeper(m_isComWorking).Created(m_adapters->rulesInfo);
}

IPaymentRulesInfo2Adapter* FileAndPayComFacade::PaymentRulesInfo2AdapterInstance() {
    return SlotKeeper(m_isComWorking).Created(m_adapters->paymentRulesInfo2);
}

IPaymentRulesInfo3Adapter* FileAndPayComFacade::PaymentRulesInfo3AdapterInstance() {
    return SlotKeeper(m_isComWorking).Created(m_adapters->paymentRulesInfo3);
}

IPaymentRulesInfo5Adapter* FileAndPayComFacade::PaymentRulesInfo5AdapterInstance() {
    return SlotKeeper(m_isComWorking).Cast(m_adapters->paymentRulesInfo5, *this);
}

IPaymentRulesInfo6Adapter* FileAndPayComFacade::PaymentRulesInfo6AdapterInstance() {
    return SlotKeeper(m_isComWorking).Cast(m_adapters->paymentRulesInfo6, *this);
}

IFormRulesInfoAdapter* FileAndPayComFacade::FormRulesInfoAdapterInstance() {
    return SlotKeeper(m_isComWorking).Created(m_adapters->formRulesInfo);
}

IFormRulesInfo2Adapter* FileAndPayComFacade::FormRulesInfo2AdapterInstance() {
    return SlotKeeper(m_isComWorking).Created(m_adapters->formRulesInfo2);
}

IComplianceRulesInfoAdapter* FileAndPayComFacade::ComplianceRulesInfoAdapterInstance() {
    SlotKeeper keeper(m_isComWorking);
    auto& slot = m_adapters->complianceRulesInfo;
    if (!slot) {
        IPaymentRulesInfo5Adapter* const rules = PaymentRulesInfo5AdapterInstance();
        slot = std::make_unique<IComplianceRulesInfoAdapter>();
        keeper.Succeeded(rules ? rules->GetComplianceRulesInfo(*slot) : E_POINTER, "calling ",
                         "IPaymentRulesInfo5.GetComplianceRulesInfo()");
    }
    return keeper.Checked(slot);
}

void FileAndPayComFacade::InitializeAllComObjects() {
    // Only a start that succeeded is ended again.
    if (SUCCEEDED(CoInitialize())) ++m_adapters->comStarts;
    RulesInfoAdapterInstance();
    PaymentRulesInfo2AdapterInstance();
    FormRulesInfoAdapterInstance();

    FileAndPayVersionManager& versions = FileAndPayVersionManager::GetInstance();
    if (versions.IsFileAndPayTogetherAvailable()) {
        FormRulesInfo2AdapterInstance();
        PaymentRulesInfo3AdapterInstance();
    }
    if (versions.IsComplianceRulesInfoAvailable()) {
        PaymentRulesInfo5AdapterInstance();
        ComplianceRulesInfoAdapterInstance();
    }

    if (!IsComWorking()) return;
    const HRESULT synchronized = FileAndPayRulesDataSync::GetInstance().SynchronizeData();
    if (FAILED(synchronized)) Util::Log(kLog)("%s", _com_error(synchronized).ErrorMessage());
}

// Every adapter goes, not only those of the versions that the component offers: one that a caller made
// anyway must not outlive COM, and the release need not ask the component anything. COM ends only as often
// as this facade started it: the version manager holds it too.
bool FileAndPayComFacade::ReleaseAllComObjects() {
    Adapters& adapters = *m_adapters;
    const bool made = adapters.rulesInfo || adapters.paymentRulesInfo2 || adapters.formRulesInfo;
    const int started = adapters.comStarts;
    adapters = {};
    for (int start = 0; start < started; ++start) CoUninitialize();
    return made;
}
