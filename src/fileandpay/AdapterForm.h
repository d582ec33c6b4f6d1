#pragma once

// The behaviour of every adapter, once. DEFINE_ADAPTER gives it to a class that DECLARE_ADAPTER declared.

#include "fileandpay/Arguments.h"
#include "fileandpay/WrappedCall.h"

namespace FileAndPay {

class AdapterForm {
public:
    /// The default construction of a creatable adapter.
    template <class Adapter>
    static void Create(Adapter& adapter, const CLSID& classId) {
        _com_ptr_t<typename Adapter::Interface> object;
        adapter.m_result = CreateObject(classId, object);
        if (SUCCEEDED(adapter.m_result)) Construct(adapter, object);
    }

    /// The default construction of a later version, over the object that the first version created.
    template <class Adapter>
    static void Upgrade(Adapter& adapter) {
        const typename Adapter::Base& older = adapter;
        adapter.m_object = older.m_object.template As<typename Adapter::Interface>();
        if (SUCCEEDED(adapter.m_result)) Construct(adapter, adapter.m_object);
    }

    template <class Adapter>
    static void Construct(Adapter& adapter, _com_ptr_t<typename Adapter::Interface> object) {
        adapter.m_result = Fill(adapter, object);
    }

    /// What the base of an adapter over `object` is constructed from.
    template <class Adapter>
    static auto OlderVersion([[maybe_unused]] const _com_ptr_t<typename Adapter::Interface>& object) {
        if constexpr (kIsFirstVersion<Adapter>)
            return FileAndPayComAdapter::NoOlderVersion();
        else
            return object.template As<typename Adapter::Base::Interface>();
    }

    /// Reads the adapter's own version, then the older ones that the object has.
    template <class Adapter>
    static HRESULT Fill(Adapter& adapter, const _com_ptr_t<typename Adapter::Interface>& object) {
        if (!object) return E_FAIL;
        adapter.m_object = object;
        const HRESULT result = adapter.ReadFields(*object.GetInterfacePtr());
        if constexpr (!kIsFirstVersion<Adapter>) {
            RETURN_IF_FAILED(result);
            typename Adapter::Base& older = adapter;
            if (const auto olderObject = OlderVersion<Adapter>(object))
                return older.CopyFieldsFrom(olderObject);
        }
        return result;
    }

    template <class Adapter>
    static HRESULT WriteBack(Adapter& adapter, NestedFailure nested,
                             _com_ptr_t<typename Adapter::Interface>& object) {
        object = adapter.m_object;
        return object ? adapter.WriteFields(*object.GetInterfacePtr(), nested) : S_OK;
    }

private:
    template <class Adapter>
    static constexpr bool kIsFirstVersion = std::same_as<typename Adapter::Base, FileAndPayComAdapter>;
};

template <class Adapter>
HRESULT WriteBack(Adapter& adapter, NestedFailure nested, _com_ptr_t<typename Adapter::Interface>& object) {
    return AdapterForm::WriteBack(adapter, nested, object);
}

/// Reads one property into its field; a date, into its date-time as well.
template <class Interface, class Raw, class Value, class... DateTime>
HRESULT ReadProperty(Converter converter, Interface& object, HRESULT (Interface::*getter)(Raw*), Value& field,
                     DateTime&... dateTime) {
    if constexpr (std::same_as<Value, TextList>) return S_OK;
    Carrier<Value> carrier;
    HRESULT result = (object.*getter)(carrier.Receive());
    if (SUCCEEDED(result)) result = carrier.Unpack(converter, field, result);
    if constexpr (sizeof...(DateTime) > 0)
        if (SUCCEEDED(result)) result = converter.VelDateTimeTypeFromDATE(dateTime..., carrier.Get());
    return result;
}

template <class Interface, class Raw, class Value>
HRESULT WriteProperty(Converter converter, Interface& object, HRESULT (Interface::*setter)(Raw), Value& field,
                      [[maybe_unused]] NestedFailure nested) {
    Carrier<Value> carrier;
    if constexpr (std::derived_from<Value, FileAndPayComAdapter>) {
        const HRESULT result = WriteBack(field, nested, carrier.raw);
        if (FAILED(result) && nested == NestedFailure::Stop) return result;
    } else if constexpr (std::derived_from<Carrier<Value>, Carrier<DATE>>) {
        // A date that COM cannot express goes as no date.
        carrier.Pack(converter, field);
    } else {
        RETURN_IF_FAILED(carrier.Pack(converter, field));
    }
    return (object.*setter)(carrier.Get());
}

/// A getter that fails ends the read with its code. A read whose getters all succeeded answers S_OK, whatever
/// success code the last of them gave.
template <class Interface, class Fields>
HRESULT ReadFields(Converter converter, Interface& object, Fields& fields) {
    const HRESULT result = fields.ForEach([&](auto getter, auto /*setter*/, auto& field, auto&... dateTime) {
        return ReadProperty(converter, object, getter, field, dateTime...);
    });
    return FAILED(result) ? result : S_OK;
}

/// Writes each writable property, up to the first that fails, and answers the code of the last write.
template <class Interface, class Fields>
HRESULT WriteFields(Converter converter, Interface& object, Fields& fields, NestedFailure nested) {
    HRESULT last = S_OK;
    const HRESULT result =
        fields.ForEach([&](auto /*getter*/, auto setter, auto& field, auto&... /*dateTime*/) {
            if constexpr (std::is_null_pointer_v<decltype(setter)>)
                return S_OK;
            else
                return last = WriteProperty(converter, object, setter, field, nested);
        });
    return FAILED(result) ? result : last;
}

}  // namespace FileAndPay

// clang-format off
#define ADAPTER_MEMBERS(Name, Adapter)                                                                      \
    Adapter::Adapter(_com_ptr_t<Interface> object)                                                          \
        : Base(FileAndPay::AdapterForm::OlderVersion<Adapter>(object)) {                                    \
        FileAndPay::AdapterForm::Construct(*this, std::move(object));                                       \
    }                                                                                                       \
    Adapter& Adapter::operator=(const Adapter& other) {                                                     \
        if (this == &other) return *this;                                                                   \
        Base::operator=(other);                                                                             \
        CopyFieldsFrom(other);                                                                              \
        return *this;                                                                                       \
    }                                                                                                       \
    const IID& Adapter::GetIID() { return Interface::kIID; }                                                \
    void Adapter::CopyFieldsFrom(const Adapter& other) {                                                    \
        m_object = other.m_object;                                                                          \
        m_fields = other.m_fields;                                                                          \
    }                                                                                                       \
    HRESULT Adapter::CopyFieldsFrom(_com_ptr_t<Interface> object) {                                         \
        return FileAndPay::AdapterForm::Fill(*this, object);                                                \
    }                                                                                                       \
    HRESULT Adapter::CopyFieldsTo(_com_ptr_t<Interface> object) {                                           \
        return object ? WriteFields(*object.GetInterfacePtr(), FileAndPay::NestedFailure::Ignore) : E_FAIL; \
    }                                                                                                       \
    _com_ptr_t<Adapter::Interface> Adapter::Get##Name##Ptr() {                                              \
        CopyFieldsTo(m_object);                                                                             \
        return m_object;                                                                                    \
    }                                                                                                       \
    HRESULT Adapter::ReadFields(Interface& object) {                                                        \
        return FileAndPay::ReadFields(*this, object, m_fields);                                             \
    }                                                                                                       \
    HRESULT Adapter::WriteFields(Interface& object, FileAndPay::NestedFailure nested) {                     \
        return FileAndPay::WriteFields(*this, object, m_fields, nested);                                    \
    }                                                                                                       \
    Adapter::Adapter(const Adapter& other) = default;                                                       \
    Adapter::~Adapter() = default

/// The wrapped calls of an adapter, from its list: `#define METHOD(...) DEFINE_CALL(IExampleAdapter, __VA_ARGS__)`
/// and then include the list.
#define DEFINE_CALL(Adapter, Name, ...)                                                                     \
    HRESULT Adapter::Name(COM_EACH(ADAPTER_PARAMETER_, __VA_ARGS__)) {                                      \
        return WRAPPED_CALL(Name, COM_EACH(ADAPTER_ARGUMENT_, __VA_ARGS__));                                \
    }
#define ADAPTER_ARGUMENT_In(Type, name) FileAndPay::In(name)
#define ADAPTER_ARGUMENT_Out(Type, name) FileAndPay::Out(name)
#define ADAPTER_ARGUMENT_Whole(Type, name) FileAndPay::Whole(name)
#define ADAPTER_ARGUMENT_WholeRef(Type, name) FileAndPay::Whole(name)

/// An adapter whose default constructor leaves it without an object.
#define DEFINE_ADAPTER(Name)                                                                                \
    Name##Adapter::Name##Adapter() = default;                                                               \
    ADAPTER_MEMBERS(Name, Name##Adapter)

/// An adapter whose default constructor creates an object of the class `classId`.
#define DEFINE_CREATABLE_ADAPTER(Name, classId)                                                             \
    Name##Adapter::Name##Adapter() { FileAndPay::AdapterForm::Create(*this, classId); }                     \
    ADAPTER_MEMBERS(Name, Name##Adapter)

/// A later version of a creatable adapter.
#define DEFINE_CREATABLE_VERSION(Name)                                                                      \
    Name##Adapter::Name##Adapter() { FileAndPay::AdapterForm::Upgrade(*this); }                             \
    ADAPTER_MEMBERS(Name, Name##Adapter)
/// The definition of an adapter's form, from its row of the catalogue: its default constructor makes an object
/// of its creator, or asks the older version's object for this version, or holds no object.
#define ADAPTER_DEFINITION(Library, Name, IID, Extends, Creator)                                            \
    COM_CAT(ADAPTER_DEFINITION_, COM_CAT(COM_IS_NONE(Creator), COM_IS_NONE(Extends)))(Library, Name, Creator)
#define ADAPTER_DEFINITION_11(Library, Name, Creator) DEFINE_ADAPTER(Name)
#define ADAPTER_DEFINITION_10(Library, Name, Creator) DEFINE_ADAPTER(Name)
#define ADAPTER_DEFINITION_01(Library, Name, Creator) DEFINE_CREATABLE_ADAPTER(Name, Library::CLSID_##Creator)
#define ADAPTER_DEFINITION_00(Library, Name, Creator) DEFINE_CREATABLE_VERSION(Name)
// clang-format on
