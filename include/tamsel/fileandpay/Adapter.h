#pragma once

// The form that every adapter has. An adapter is a value: a counted pointer to one interface of the
// file-and-pay component, and a snapshot of that interface's properties in the host's types. Copies share
// the component's object. The adapter of IExample has:
//
//     IExampleAdapter()                 holds no object; or, where the class is creatable, a new one
//     IExampleAdapter(object)           reads the object; GetHResult() tells how that went
//     GetName()                         for each property: the value as it was last read or set
//     GetNameDateTime()                 for each date: the date-time as it was last read
//     SetName(value)                    for each writable property; it changes only the adapter
//     GetIExamplePtr()                  writes the writable properties back, and answers the object
//     CopyFieldsFrom(object)            holds another object and reads it, up to the first failure
//
// and a wrapped call for each method. A wrapped call logs its failure and then leaves its results alone. On
// success it appends to a list, and refills an adapter if an object came back.
//
// The adapter of a later version of an interface derives from that of the version before.

#include <tamsel/fileandpay/FileAndPayComAdapter.h>

#include <velquin/base/Money.h>

namespace FileAndPay {

/// Whether a write goes on when a record inside the one being written refuses a property.
enum class NestedFailure { Ignore, Stop };

/// How an accessor hands a property over: by reference, but an array as its pointer, which it never copies.
template <class Value>
struct Passed {
    using As = const Value&;
};
template <>
struct Passed<SAFEARRAY*> {
    using As = SAFEARRAY*;
};

}  // namespace FileAndPay

// clang-format off
#define ADAPTER_FIELD(Name, Type, Access)                                                                   \
    COM_HELD(Type) Name{};                                                                                  \
    COM_IF_DATED(Type, std::uint32_t Name##DateTime = 0;)

/// Hands `visit` the getter, the setter (or nullptr) and the field of a property, and its date-time if it has
/// one. A visit that fails ends the round with its code.
#define ADAPTER_VISIT(Name, Type, Access)                                                                   \
    result = visit(&Interface::get_##Name, ADAPTER_SETTER_##Access(Name),                                   \
                   Name COM_IF_DATED(Type, , Name##DateTime));                                              \
    if (FAILED(result)) return result;
#define ADAPTER_SETTER_Read(Name) nullptr
#define ADAPTER_SETTER_ReadWrite(Name) &Interface::put_##Name
#define ADAPTER_SETTER_WriteRead(Name) &Interface::put_##Name

#define ADAPTER_ACCESSORS(Name, Type, Access)                                                               \
    TAMSEL_INLINE_API FileAndPay::Passed<COM_HELD(Type)>::As Get##Name() const {                            \
        return m_fields.Name;                                                                               \
    }                                                                                                       \
    COM_IF_DATED(Type,                                                                                      \
        TAMSEL_INLINE_API const std::uint32_t& Get##Name##DateTime() const { return m_fields.Name##DateTime; }) \
    COM_IF_WRITABLE(Access,                                                                                 \
        TAMSEL_INLINE_API void Set##Name(FileAndPay::Passed<COM_HELD(Type)>::As value) {                    \
            m_fields.Name = value;                                                                          \
        })

/// The wrapped call of a METHOD row. A result is the caller's variable; anything else goes by value.
#define ADAPTER_CALL(Name, ...) HRESULT Name(COM_EACH(ADAPTER_PARAMETER_, __VA_ARGS__));
#define ADAPTER_PARAMETER_In(Type, name) COM_HELD(Type) name
#define ADAPTER_PARAMETER_Out(Type, name) COM_HELD(Type)& name
#define ADAPTER_PARAMETER_Whole(Type, name) COM_HELD(Type) name
#define ADAPTER_PARAMETER_WholeRef(Type, name) COM_HELD(Type)& name

/// The base of an adapter, from its row of the catalogue: that of the version it extends, if any.
#define ADAPTER_BASE_OF(Library, Name, IID, Extends, Creator) COM_CAT(ADAPTER_BASE_, COM_IS_NONE(Extends))(Extends)
#define ADAPTER_BASE_1(Extends) FileAndPayComAdapter
#define ADAPTER_BASE_0(Extends) Extends##Adapter

/// Declares, inside the class NameAdapter, all of the form but what comes from the rows of its list: put
/// <tamsel/fileandpay/AdapterRows.inc> after it.
#define DECLARE_ADAPTER(Library, Name, BaseAdapter)                                                         \
protected:                                                                                                  \
    const IID& GetIID() override;                                                                           \
    virtual void CopyFieldsFrom(const Name##Adapter& other);                                                \
    HRESULT CopyFieldsTo(_com_ptr_t<Library::Name> object);                                                 \
                                                                                                            \
public:                                                                                                     \
    using Interface = Library::Name;                                                                        \
                                                                                                            \
    Name##Adapter();                                                                                        \
    explicit Name##Adapter(_com_ptr_t<Interface> object);                                                   \
    Name##Adapter(const Name##Adapter& other);                                                              \
    Name##Adapter& operator=(const Name##Adapter& other);                                                   \
    ~Name##Adapter() override;                                                                              \
                                                                                                            \
    virtual HRESULT CopyFieldsFrom(_com_ptr_t<Interface> object);                                           \
    _com_ptr_t<Interface> Get##Name##Ptr();                                                                 \
                                                                                                            \
private:                                                                                                    \
    friend class FileAndPay::AdapterForm;                                                                   \
    using Base = BaseAdapter;                                                                               \
    HRESULT ReadFields(Interface& object);                                                                  \
    HRESULT WriteFields(Interface& object, FileAndPay::NestedFailure nested);                               \
                                                                                                            \
    _com_ptr_t<Interface> m_object
// clang-format on
