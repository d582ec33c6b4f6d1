#include <velquin/base/Strings.h>
#include <velquin/windows/Automation.h>

BSTR SysAllocString(std::u16string_view text) {
    BSTR copy = new (std::nothrow) char16_t[text.size() + 1]();
    if (!copy) throw _com_error(E_OUTOFMEMORY);
    text.copy(copy, text.size());
    return copy;
}

void SysFreeString(BSTR text) { delete[] text; }

_bstr_t::_bstr_t(std::string_view text) : m_text(SysAllocString(Util::AnsiToWide(text))) {}

_variant_t::_variant_t(const VARIANT& value) : VARIANT(value) {
    if (vt == VT_BSTR && bstrVal) bstrVal = SysAllocString(bstrVal);
}

_variant_t::~_variant_t() {
    if (vt == VT_BSTR) SysFreeString(bstrVal);
}

_bstr_t _variant_t::ToText() const {
    switch (vt) {
        case VT_EMPTY: return _bstr_t("");
        case VT_I4: return _bstr_t(std::to_string(lVal));
        case VT_BOOL: return _bstr_t(std::to_string(boolVal));
        case VT_R8: return _bstr_t(Util::FormatString("%.15G", dblVal).View());
        case VT_BSTR: return _bstr_t(Util::TString(bstrVal).View());
        default: throw _com_error(DISP_E_TYPEMISMATCH);
    }
}
