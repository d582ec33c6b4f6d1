#include "base/ProcessWide.h"

#include <standin/windows/ComRegistry.h>
#include <velquin/base/Strings.h>

#include <map>

namespace {

thread_local int initializeCount = 0;

std::map<CLSID, standin::ComFactory>& Classes() {
    return standin::ProcessWide<std::map<CLSID, standin::ComFactory>>();
}

constexpr std::pair<HRESULT, const char*> kSystemTexts[] = {
    {S_OK, "The operation completed successfully."},
    {E_NOTIMPL, "Not implemented"},
    {E_NOINTERFACE, "No such interface supported"},
    {E_POINTER, "Invalid pointer"},
    {E_ABORT, "Operation aborted"},
    {E_FAIL, "Unspecified error"},
    {E_UNEXPECTED, "Catastrophic failure"},
    {E_ACCESSDENIED, "Access is denied."},
    {E_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
    {E_INVALIDARG, "The parameter is incorrect."},
    {CO_E_NOTINITIALIZED, "CoInitialize has not been called."},
    {REGDB_E_CLASSNOTREG, "Class not registered"},
    {DISP_E_TYPEMISMATCH, "Type mismatch."},
    {DISP_E_BADINDEX, "Invalid index."},
    {DISP_E_ARRAYISLOCKED, "Memory is locked."},
};

std::string MessageOf(HRESULT code) {
    for (const auto& [known, text] : kSystemTexts)
        if (known == code) return text;

    constexpr std::uint32_t kDispatchErrorZero = 0x80040200;
    constexpr std::uint32_t kLastDispatchError = 0x8004FFFF;
    const auto bits = static_cast<std::uint32_t>(code);
    if (bits > kDispatchErrorZero && bits <= kLastDispatchError)
        return Util::FormatString("IDispatch error #%u", bits - kDispatchErrorZero).c_str();
    return Util::FormatString("Unknown error 0x%X", bits).c_str();
}

}  // namespace

_com_error::_com_error(HRESULT code) : m_code(code), m_message(MessageOf(code)) {}

HRESULT CoInitialize() { return initializeCount++ == 0 ? S_OK : S_FALSE; }

void CoUninitialize() {
    if (initializeCount > 0) --initializeCount;
}

HRESULT CoCreateInstance(const CLSID& classId, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (initializeCount == 0) return CO_E_NOTINITIALIZED;
    const auto found = Classes().find(classId);
    if (found == Classes().end()) return REGDB_E_CLASSNOTREG;
    try {
        return found->second()->QueryInterface(iid, object);
    } catch (const _com_error& error) {
        return error.Error();
    }
}

// Every server is in this process, so an object runs from the moment it is made.
HRESULT OleRun(IUnknown* object) { return object ? S_OK : E_INVALIDARG; }

void standin::RegisterComClass(const CLSID& classId, ComFactory factory) {
    Classes()[classId] = std::move(factory);
}

void standin::UnregisterComClass(const CLSID& classId) { Classes().erase(classId); }

int standin::ComInitializeCount() { return initializeCount; }
