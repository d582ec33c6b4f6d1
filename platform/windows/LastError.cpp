#include <velquin/base/Strings.h>
#include <velquin/windows/LastError.h>

namespace {

thread_local std::uint32_t lastError = 0;

}  // namespace

std::uint32_t GetLastError() { return lastError; }

void SetLastError(std::uint32_t error) { lastError = error; }

Util::TString FormatMessageA(std::uint32_t error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND: return "The system cannot find the file specified.";
        case ERROR_INVALID_PARAMETER: return "The parameter is incorrect.";
        default: return Util::FormatString("Error %u.", error);
    }
}
