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

// What each type of property is held as. The fill never reads a TextList: it travels only to the component.
#define ADAPTER_VALUE_Text Util::TString
#define ADAPTER_VALUE_Flag bool
#define ADAPTER_VALUE_Int32 std::int32_t
#define ADAPTER_VALUE_Int64 std::int64_t
#define ADAPTER_VALUE_Date DateType32
#define ADAPTER_VALUE_Moment std::uint32_t
#define ADAPTER_VALUE_Money BalType
#define ADAPTER_VALUE_Bytes SAFEARRAY*
#define ADAPTER_VALUE_TextList std::vector<Util::TString>
#define ADAPTER_VALUE_Enum COM_RAW_Enum
#define ADAPTER_VALUE_Object(Library, Name) Name##Adapter

// Which types have a date-time beside their value.
#define ADAPTER_IF_DATED_Text COM_OMIT
#define ADAPTER_IF_DATED_Flag COM_OMIT
#define ADAPTER_IF_DATED_Int32 COM_OMIT
#define ADAPTER_IF_DATED_Int64 COM_OMIT
#define ADAPTER_IF_DATED_Date COM_KEEP
#define ADAPTER_IF_DATED_Moment COM_KEEP
#define ADAPTER_IF_DATED_Money COM_OMIT
#define ADAPTER_IF_DATED_Bytes COM_OMIT
#define ADAPTER_IF_DATED_TextList COM_OMIT
#define ADAPTER_IF_DATED_Enum(Kind) COM_OMIT
#define ADAPTER_IF_DATED_Object(Library, Name) COM_OMIT

// clang-format off
#define ADAPTER_FIELD(Name, Type, Access)                                                                   \
    ADAPTER_VALUE_##Type Name{};                                                                            \
    ADAPTER_IF_DATED_##Type(std::uint32_t Name##DateTime = 0;)

#define ADAPTER_ACCESSORS(Name, Type, Access)                                                               \
    TAMSEL_INLINE_API FileAndPay::Passed<ADAPTER_VALUE_##Type>::As Get##Name() const {                      \
        return m_fields.Name;                                                                               \
    }                                                                                                       \
    ADAPTER_IF_DATED_##Type(                                                                                \
        TAMSEL_INLINE_API const std::uint32_t& Get##Name##DateTime() const { return m_fields.Name##DateTime; }) \
    COM_IF_WRITABLE(Access,                                                                                 \
        TAMSEL_INLINE_API void Set##Name(FileAndPay::Passed<ADAPTER_VALUE_##Type>::As value) {              \
            m_fields.Name = value;                                                                          \
        })

/// Declares, inside the class NameAdapter, all of the form but the wrapped calls.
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
    Name##_ENTRIES(ADAPTER_ACCESSORS, COM_OMIT)                                                             \
                                                                                                            \
private:                                                                                                    \
    friend class FileAndPay::AdapterForm;                                                                   \
    using Base = BaseAdapter;                                                                               \
    struct Fields { Name##_ENTRIES(ADAPTER_FIELD, COM_OMIT) };                                              \
                                                                                                            \
    HRESULT ReadFields(Interface& object);                                                                  \
    HRESULT WriteFields(Interface& object, FileAndPay::NestedFailure nested);                               \
                                                                                                            \
    _com_ptr_t<Interface> m_object;                                                                         \
    Fields m_fields
// clang-format on
