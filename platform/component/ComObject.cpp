#include "base/ProcessWide.h"

#include <standin/component/ComObject.h>

namespace standin {

void SetComInterceptor(ComInterceptor interceptor) { ProcessWide<ComInterceptor>() = std::move(interceptor); }

std::optional<HRESULT> Intercept(std::string_view entry) {
    const ComInterceptor& interceptor = ProcessWide<ComInterceptor>();
    return interceptor ? interceptor(entry) : std::nullopt;
}

std::string_view EntryName(const Util::SourceLocation& where) {
    const std::string_view signature = where.function_name();
    const std::string_view qualified = signature.substr(0, signature.find('('));
    return qualified.substr(qualified.find_last_of(": ") + 1);
}

}  // namespace standin
