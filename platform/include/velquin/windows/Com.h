#pragma once

// The core of COM: identifiers, counted interfaces, the creation of objects, and its errors.

#include <velquin/windows/Types.h>

#include <array>
#include <concepts>
#include <string>
#include <utility>

inline constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000B);
inline constexpr HRESULT DISP_E_ARRAYISLOCKED = static_cast<HRESULT>(0x8002000D);

class GUID {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    /// All zero.
    constexpr GUID() = default;
    /// In the order of the digits of its text.
    constexpr explicit GUID(const Bytes& bytes) : m_bytes(bytes) {}
    /// From the usual groups of 8-4-4-4-12 upper-case hexadecimal digits.
    consteval explicit GUID(const char (&text)[37]) {
        std::size_t digit = 0;
        for (const char character : text) {
            if (character == '-' || character == '\0') continue;
            std::uint8_t& byte = m_bytes.at(digit++ / 2);
            byte = byte * 16 + (character <= '9' ? character - '0' : character - 'A' + 10);
        }
    }

    const Bytes& GetBytes() const { return m_bytes; }
    friend auto operator<=>(const GUID&, const GUID&) = default;

private:
    Bytes m_bytes{};
};

using IID = GUID;
using CLSID = GUID;

struct IUnknown {
    static constexpr IID kIID{"00000000-0000-0000-C000-000000000046"};

    /// On success `object` holds a reference of its own; otherwise it is null.
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

/// A failure code as an exception.
class __attribute__((visibility("default"))) _com_error {
public:
    explicit _com_error(HRESULT code);

    HRESULT Error() const { return m_code; }
    /// The system's words for the code. The text lives as long as this object.
    const char* ErrorMessage() const { return m_message.c_str(); }

private:
    HRESULT m_code;
    std::string m_message;
};

/// The application framework's exception for a failure code.
struct __attribute__((visibility("default"))) COleException {
    HRESULT m_sc;
};

/// A pointer to an interface that holds one reference to its object.
template <class Interface>
class _com_ptr_t {
public:
    _com_ptr_t() = default;
    _com_ptr_t(Interface* object) : m_object(object) {
        if (m_object) m_object->AddRef();
    }
    template <std::derived_from<Interface> Derived>
    _com_ptr_t(const _com_ptr_t<Derived>& other) : _com_ptr_t(other.GetInterfacePtr()) {}
    _com_ptr_t(const _com_ptr_t& other) : _com_ptr_t(other.m_object) {}
    _com_ptr_t(_com_ptr_t&& other) noexcept : m_object(other.Detach()) {}
    ~_com_ptr_t() {
        if (m_object) m_object->Release();
    }

    _com_ptr_t& operator=(_com_ptr_t other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const _com_ptr_t&) const = default;
    Interface* GetInterfacePtr() const { return m_object; }
    /// Throws E_POINTER when there is no object.
    Interface* operator->() const {
        if (!m_object) throw _com_error(E_POINTER);
        return m_object;
    }

    /// Hands the reference over to the caller.
    Interface* Detach() { return std::exchange(m_object, nullptr); }
    /// Lets go of the object, and answers where an entry may put the next one.
    Interface** Receive() {
        *this = {};
        return &m_object;
    }

    template <class Other>
    HRESULT QueryInterface(_com_ptr_t<Other>& other) const {
        if (!m_object) return E_POINTER;
        return m_object->QueryInterface(Other::kIID, reinterpret_cast<void**>(other.Receive()));
    }

    /// Another interface of the object: null when it has none such, or when there is no object. Any other
    /// failure is thrown.
    template <class Other>
    _com_ptr_t<Other> As() const {
        _com_ptr_t<Other> other;
        const HRESULT result = m_object ? QueryInterface(other) : E_NOINTERFACE;
        if (FAILED(result) && result != E_NOINTERFACE) throw _com_error(result);
        return other;
    }

private:
    Interface* m_object = nullptr;
};

/// Starts COM on this thread; S_FALSE when it was running already. Each call wants its CoUninitialize.
HRESULT CoInitialize();
void CoUninitialize();

/// Makes an object of a registered class, in whichever server has it. COM must be running on this thread.
HRESULT CoCreateInstance(const CLSID& classId, const IID& iid, void** object);
/// Puts a new object into the running state.
HRESULT OleRun(IUnknown* object);
