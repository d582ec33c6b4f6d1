#pragma once

// Each interface of the file-and-pay component is written once, as a list of its entries in their order:
//
//     #define IExample_ENTRIES(PROPERTY, METHOD) ...
//         PROPERTY(Name, Type, Access)      gives get_Name, and put_Name when it can be written
//         METHOD(Name, parameters...)       gives raw_Name
//
// COM_INTERFACE expands the list into the interface. The same list gives the library's adapter its fields
// and accessors (DECLARE_ADAPTER), and the stand-in component its plain record (COM_RECORD).

#include <velquin/windows/Automation.h>
#include <velquin/windows/VariantTime.h>

// The types of a property, and what each travels as. A Moment is a date whose time of day matters.
#define COM_RAW_Text BSTR
#define COM_RAW_Flag VARIANT_BOOL
#define COM_RAW_Int32 std::int32_t
#define COM_RAW_Int64 std::int64_t
#define COM_RAW_Date DATE
#define COM_RAW_Moment DATE
#define COM_RAW_Money double
#define COM_RAW_Bytes SAFEARRAY*
#define COM_RAW_TextList Rules::IRulesList*
#define COM_RAW_Enum(Kind) FileAndPay##Kind::Kind##Enum
#define COM_RAW_Object(Library, Name) Library::Name*

// The kinds of access. WriteRead is ReadWrite with the setter's entry ahead of the getter's.
#define COM_ENTRIES_Read(getter, setter) getter
#define COM_ENTRIES_ReadWrite(getter, setter) getter setter
#define COM_ENTRIES_WriteRead(getter, setter) setter getter
#define COM_IF_WRITABLE(Access, ...) COM_IF_WRITABLE_##Access(__VA_ARGS__)
#define COM_IF_WRITABLE_Read COM_OMIT
#define COM_IF_WRITABLE_ReadWrite COM_KEEP
#define COM_IF_WRITABLE_WriteRead COM_KEEP

#define COM_KEEP(...) __VA_ARGS__
#define COM_OMIT(...)

#define COM_PROPERTY_ENTRIES(Name, Type, Access)                                \
    COM_ENTRIES_##Access(virtual HRESULT get_##Name(COM_RAW_##Type* value) = 0; \
                         , virtual HRESULT put_##Name(COM_RAW_##Type value) = 0;)
#define COM_METHOD_ENTRY(Name, ...) virtual HRESULT raw_##Name(__VA_ARGS__) = 0;

/// Declares the interface `Name` from the list `Name_ENTRIES`.
#define COM_INTERFACE(Name, identifier)                        \
    struct Name : IUnknown {                                   \
        static constexpr IID kIID{identifier};                 \
        static constexpr const char* kName = #Name;            \
        Name##_ENTRIES(COM_PROPERTY_ENTRIES, COM_METHOD_ENTRY) \
    }
