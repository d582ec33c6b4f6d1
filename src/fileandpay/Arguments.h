#pragma once

// The host's values on their way across COM, as the arguments of a wrapped call or as properties.
//
// Before the call, `Prepare` makes an argument ready, and `Raw` is what the entry gets. After a call that
// succeeded, `Deliver` stores a result and answers the code that the call ends with.

#include <tamsel/fileandpay/Adapter.h>

namespace FileAndPay {

using Converter = const FileAndPayComAdapter&;
using TextList = std::vector<Util::TString>;

/// Makes an object of a class of the component.
HRESULT CreateObject(const CLSID& classId, const IID& iid, void** object);

template <class Interface>
HRESULT CreateObject(const CLSID& classId, _com_ptr_t<Interface>& object) {
    return CreateObject(classId, Interface::kIID, reinterpret_cast<void**>(object.Receive()));
}

/// What carries a value of the host across COM. Numbers, enumerations and arrays travel as they are.
template <class Value>
struct Carrier {
    HRESULT Pack(Converter /*unused*/, const Value& value) {
        raw = value;
        return S_OK;
    }
    HRESULT Unpack(Converter /*unused*/, Value& value, HRESULT code) {
        value = raw;
        return code;
    }
    Value Get() const { return raw; }
    Value* Receive() { return &raw; }

    Value raw{};
};

template <>
struct Carrier<bool> : Carrier<VARIANT_BOOL> {
    HRESULT Pack(Converter converter, bool value);
    HRESULT Unpack(Converter converter, bool& value, HRESULT code);
};

template <>
struct Carrier<BalType> : Carrier<double> {
    HRESULT Pack(Converter converter, const BalType& value);
    HRESULT Unpack(Converter converter, BalType& value, HRESULT code);
};

template <>
struct Carrier<DateType32> : Carrier<DATE> {
    HRESULT Pack(Converter converter, DateType32 value);
    HRESULT Unpack(Converter converter, DateType32& value, HRESULT code);
};

/// A date-time.
template <>
struct Carrier<std::uint32_t> : Carrier<DATE> {
    HRESULT Pack(Converter converter, std::uint32_t value);
    HRESULT Unpack(Converter converter, std::uint32_t& value, HRESULT code);
};

template <>
struct Carrier<Util::TString> {
    HRESULT Pack(Converter converter, const Util::TString& value);
    HRESULT Unpack(Converter converter, Util::TString& value, HRESULT code);
    BSTR Get() const { return raw.GetBSTR(); }
    BSTR* Receive() { return raw.Receive(); }

    _bstr_t raw;
};

template <class Interface>
struct ObjectCarrier {
    Interface* Get() const { return raw.GetInterfacePtr(); }
    Interface** Receive() { return raw.Receive(); }

    _com_ptr_t<Interface> raw;
};

template <>
struct Carrier<TextList> : ObjectCarrier<Rules::IRulesList> {
    HRESULT Pack(Converter converter, const TextList& value);
    HRESULT Unpack(Converter converter, TextList& value, HRESULT code);
};

/// Writes an adapter's fields into its object, if it has one, and gives that object.
template <class Adapter>
HRESULT WriteBack(Adapter& adapter, NestedFailure nested, _com_ptr_t<typename Adapter::Interface>& object);

/// Neither a failed write nor a failed fill of the adapter is reported.
template <std::derived_from<FileAndPayComAdapter> Adapter>
struct Carrier<Adapter> : ObjectCarrier<typename Adapter::Interface> {
    HRESULT Pack(Converter /*unused*/, Adapter& adapter) {
        WriteBack(adapter, NestedFailure::Ignore, this->raw);
        return S_OK;
    }
    HRESULT Unpack(Converter /*unused*/, Adapter& adapter, HRESULT code) {
        if (this->raw) adapter.CopyFieldsFrom(this->raw);
        return code;
    }
};

/// A value for the component. When it cannot be converted, the call ends with that code, unlogged.
template <class Value>
class In {
public:
    static constexpr bool kLogsFailure = false;

    explicit In(Value& value) : m_value(value) {}

    HRESULT Prepare(Converter converter) { return m_carrier.Pack(converter, m_value); }
    auto Raw() const { return m_carrier.Get(); }
    HRESULT Deliver(Converter /*unused*/, HRESULT code) { return code; }

protected:
    Value& m_value;
    Carrier<Value> m_carrier;
};

/// A request that must not reach the component half written. When one of its properties is refused, in a
/// nested record too, the call ends with that code, logged.
template <class Adapter>
class Whole : public In<Adapter> {
public:
    static constexpr bool kLogsFailure = true;

    explicit Whole(Adapter& request) : In<Adapter>(request) {}

    HRESULT Prepare(Converter /*unused*/) {
        return WriteBack(this->m_value, NestedFailure::Stop, this->m_carrier.raw);
    }
};

/// Whether a value crosses COM as it is, as a number does.
template <class Value>
concept TravelsAsItIs = std::same_as<decltype(std::declval<Carrier<Value>&>().Receive()), Value*>;

/// A result from the component. One that travels as it is, the component writes straight into the caller's
/// value, which thus keeps what it held when the component writes nothing.
template <class Value>
class Out {
public:
    static constexpr bool kLogsFailure = false;

    explicit Out(Value& value) : m_value(value) {}

    HRESULT Prepare(Converter /*unused*/) { return S_OK; }
    auto Raw() {
        if constexpr (TravelsAsItIs<Value>)
            return &m_value;
        else
            return m_carrier.Receive();
    }
    HRESULT Deliver(Converter converter, HRESULT code) {
        if constexpr (TravelsAsItIs<Value>)
            return code;
        else
            return m_carrier.Unpack(converter, m_value, code);
    }

private:
    Value& m_value;
    Carrier<Value> m_carrier;
};

}  // namespace FileAndPay
