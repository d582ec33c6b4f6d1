#pragma once

#include <velquin/windows/Types.h>

#include <functional>
#include <optional>
#include <string_view>

namespace standin {

/// Sees every call into the stand-in component before it runs, by the name of its entry ("get_Name",
/// "put_Name", "raw_GetAgency") or, for a QueryInterface, of the interface ("ISubmitMethod2"). When it
/// gives a code, the call answers that and does nothing.
using ComInterceptor = std::function<std::optional<HRESULT>(std::string_view entry)>;

void SetComInterceptor(ComInterceptor interceptor);
std::optional<HRESULT> Intercept(std::string_view entry);

}  // namespace standin
