/*
 * Records each call under its name before looking up its code, so a call made to fail still
 * counts. The destructor removes the interceptor because the lambda points into this object.
 */
#include "support/ComFaults.h"

#include <standin/component/ComInterceptor.h>

#include <algorithm>

ComFaults::ComFaults() {
    standin::SetComInterceptor([this](std::string_view entry) -> std::optional<HRESULT> {
        const auto found = m_codes.find(m_calls.emplace_back(entry));
        if (found == m_codes.end()) return std::nullopt;
        return found->second;
    });
}

ComFaults::~ComFaults() { standin::SetComInterceptor(nullptr); }

int ComFaults::CountOf(const std::string& entry) const {
    return static_cast<int>(std::ranges::count(m_calls, entry));
}

void ComFaults::Clear() {
    m_codes.clear();
    m_calls.clear();
}
