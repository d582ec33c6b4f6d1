#pragma once

// The values that cross COM: flags, texts, variants and arrays. Dates are in VariantTime.h.

#include <velquin/windows/Com.h>

#include <span>
#include <string_view>

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

/// Wide text that ends with a NUL; a null one is empty. Whoever receives one from an entry frees it.
using BSTR = char16_t*;
BSTR SysAllocString(std::u16string_view text);
void SysFreeString(BSTR text);

/// Owns a BSTR.
class _bstr_t {
public:
    _bstr_t() = default;
    /// From Windows-1252. An empty text makes an empty BSTR, not a null one.
    explicit _bstr_t(std::string_view text);
    _bstr_t(_bstr_t&& other) noexcept : m_text(other.Detach()) {}
    ~_bstr_t() { SysFreeString(m_text); }

    _bstr_t& operator=(_bstr_t other) noexcept {
        std::swap(m_text, other.m_text);
        return *this;
    }

    BSTR GetBSTR() const { return m_text; }
    BSTR Detach() { return std::exchange(m_text, nullptr); }
    /// Frees the text, and answers where an entry may put the next one.
    BSTR* Receive() {
        *this = {};
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

enum VARTYPE : std::uint16_t {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_UI1 = 17
};

struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    union {
        BSTR bstrVal = nullptr;
        std::int32_t lVal;
        double dblVal;
        VARIANT_BOOL boolVal;
    };
};

/// Owns what its VARIANT holds.
class _variant_t : public VARIANT {
public:
    _variant_t() = default;
    /// Makes a copy.
    _variant_t(const VARIANT& value);
    explicit _variant_t(_bstr_t text) : VARIANT{.vt = VT_BSTR, .bstrVal = text.Detach()} {}
    _variant_t(const _variant_t& other) : _variant_t(static_cast<const VARIANT&>(other)) {}
    ~_variant_t();

    _variant_t& operator=(_variant_t other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT()); }
    /// Throws DISP_E_TYPEMISMATCH for a value that has no text.
    _bstr_t ToText() const;
};

struct SAFEARRAY;
struct SAFEARRAYBOUND {
    std::uint32_t cElements;
    std::int32_t lLbound;
};

/// An array of zeroed numbers; null when the system cannot make it.
SAFEARRAY* SafeArrayCreate(VARTYPE type, std::span<const SAFEARRAYBOUND> bounds);
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, std::int32_t lowerBound, std::uint64_t count);
HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy);
/// Refuses an array whose data is being accessed.
HRESULT SafeArrayDestroy(SAFEARRAY* array);

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);
std::uint32_t SafeArrayGetDim(SAFEARRAY* array);
/// Dimensions count from 1.
HRESULT SafeArrayGetLBound(SAFEARRAY* array, std::uint32_t dimension, std::int32_t* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, std::uint32_t dimension, std::int32_t* bound);
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
