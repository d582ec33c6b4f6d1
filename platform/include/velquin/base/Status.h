#pragma once

#include <velquin/windows/Types.h>

#include <string>
#include <utility>

namespace Util {

/// The result of a database, list or resource operation. A default one has succeeded.
class Status {
public:
    Status() = default;
    static Status Failure(std::string reason, HRESULT code = E_FAIL) { return {code, std::move(reason)}; }

    bool Succeeded() const { return SUCCEEDED(m_code); }
    bool Failed() const { return FAILED(m_code); }
    HRESULT Code() const { return m_code; }
    const std::string& Reason() const { return m_reason; }

private:
    Status(HRESULT code, std::string reason) : m_code(code), m_reason(std::move(reason)) {}

    HRESULT m_code = S_OK;
    std::string m_reason;
};

}  // namespace Util
