#pragma once

#include "fileandpay/Arguments.h"

#include <velquin/base/Log.h>

namespace FileAndPay {

/// Logs that an entry of the component failed, and answers the code.
HRESULT LogFailedCall(const char* entry, HRESULT code, Util::SourceContext context);

/// Calls one method of the component for an adapter. Each argument is an In, a Whole or an Out.
template <class Interface, class Method, class... Arguments>
HRESULT WrappedCall(const FileAndPayComAdapter& adapter, const _com_ptr_t<Interface>& object, Method method,
                    const char* entry, Util::SourceContext context, Arguments... arguments) {
    RETURN_IF_FAILED(adapter.GetHResult());
    if (!object) return E_POINTER;

    HRESULT result = S_OK;
    [[maybe_unused]] const auto prepare = [&](auto& argument) {
        result = argument.Prepare(adapter);
        if (FAILED(result) && argument.kLogsFailure) LogFailedCall(entry, result, context);
        return SUCCEEDED(result);
    };
    if (!(prepare(arguments) && ...)) return result;

    result = (object.GetInterfacePtr()->*method)(arguments.Raw()...);
    if (FAILED(result)) return LogFailedCall(entry, result, context);
    ((result = arguments.Deliver(adapter, result)), ...);
    return result;
}

}  // namespace FileAndPay

/// The body of a wrapped call: `return WRAPPED_CALL(GetAgency, In(id), Out(agency));`. Its log lines carry
/// the source name `kSource`, which each family of adapters has.
#define WRAPPED_CALL(Name, ...)                                                    \
    FileAndPay::WrappedCall(*this, m_object, &Interface::raw_##Name, "raw_" #Name, \
                            kSource __VA_OPT__(, ) __VA_ARGS__)
