#include "fileandpay/WrappedCall.h"

namespace {

// Failures of the run time in which the component lives.
constexpr auto kSerializationFailed = static_cast<HRESULT>(0x8013150C);
constexpr auto kAppDomainUnloaded = static_cast<HRESULT>(0x80131014);

}  // namespace

HRESULT FileAndPay::LogFailedCall(const char* entry, HRESULT code, Util::SourceContext context) {
    const Util::Ops::MessageFunctor log(Util::LogLevel::Error, Util::LogEvent::General, context);
    const _com_error error(code);
    if (code == kSerializationFailed)
        log("Serialization exception when calling %s: \"%s\". It is likely that .Net doesn't know how to "
            "serialize the types across AppDomain boundaries.",
            entry, error.ErrorMessage());
    else if (code == kAppDomainUnloaded)
        log("AppDomainUnloaded exception when calling %s: \"%s\". The COM Adapter attempted to access an "
            "assembly in an AppDomain that no longer exists.  We may have cached a reference to a "
            "non-Default AppDomain.",
            entry, error.ErrorMessage());
    else
        log("Failed when calling %s: \"%s\"", entry, error.ErrorMessage());
    return code;
}
