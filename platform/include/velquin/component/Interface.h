#pragma once

// Each interface of the file-and-pay component is written once, as a list of its entries in their order, in
// a list file of its own (IExample.def) with one row for each entry:
//
//     PROPERTY(Name, Type, Access)      gives get_Name, and put_Name when it can be written
//     METHOD(Name, parameters...)       gives raw_Name
//
// A user of a list defines the row macros that it needs and includes the list there; the list gives the
// others no expansion, and forgets all of them at its end:
//
//     struct IExample : IUnknown {
//         COM_IDENTITY(IExample, "…");
//     #define PROPERTY COM_PROPERTY_ENTRIES
//     #define METHOD COM_METHOD_ENTRY
//     #include <velquin/component/rules/IExample.def>
//     };
//
// The same list gives the library's adapter its fields and accessors (<tamsel/fileandpay/AdapterRows.inc>),
// and the stand-in component its plain record (<standin/component/RecordRows.inc>).

#include <velquin/windows/Automation.h>
#include <velquin/windows/VariantTime.h>

// The types of a property, one row each: what it travels as, what an adapter of the library holds it as,
// whether the adapter keeps its date-time as well (a Moment is a date whose time of day matters), and what
// the stand-in component's record holds it as. An adapter never reads a TextList: it travels only to the
// component.
//
// clang-format off
//                                 travels as               held as                      dated     record
#define COM_TYPE_Text             (BSTR,                    Util::TString,               COM_OMIT, std::string)
#define COM_TYPE_Flag             (VARIANT_BOOL,            bool,                        COM_OMIT, bool)
#define COM_TYPE_Int32            (std::int32_t,            std::int32_t,                COM_OMIT, std::int32_t)
#define COM_TYPE_Int64            (std::int64_t,            std::int64_t,                COM_OMIT, std::int64_t)
#define COM_TYPE_Date             (DATE,                    DateType32,                  COM_KEEP, ComDate)
#define COM_TYPE_Moment           (DATE,                    std::uint32_t,               COM_KEEP, ComDate)
#define COM_TYPE_Money            (double,                  BalType,                     COM_OMIT, BalType)
#define COM_TYPE_Bytes            (SAFEARRAY*,              SAFEARRAY*,                  COM_OMIT, ComBytes)
#define COM_TYPE_TextList         (Rules::IRulesList*,      std::vector<Util::TString>,  COM_OMIT, TextList)
#define COM_TYPE_Enum(Kind)       (COM_ENUM(Kind),          COM_ENUM(Kind),              COM_OMIT, COM_ENUM(Kind))
#define COM_TYPE_Object(Lib, Name) (Lib::Name*,             Name##Adapter,               COM_OMIT, _com_ptr_t<Lib::Name>)

// clang-format on

#define COM_ENUM(Kind) FileAndPay##Kind::Kind##Enum

// The columns of a row of the table of types.
#define COM_RAW(Type) COM_COLUMN(COM_RAW_COLUMN, COM_TYPE_##Type)
#define COM_HELD(Type) COM_COLUMN(COM_HELD_COLUMN, COM_TYPE_##Type)
#define COM_RECORD_VALUE(Type) COM_COLUMN(COM_RECORD_COLUMN, COM_TYPE_##Type)
/// Keeps what follows for a type that has a date-time: `COM_IF_DATED(Type, ...)`.
#define COM_IF_DATED(Type, ...) COM_COLUMN(COM_DATED_COLUMN, COM_TYPE_##Type)(__VA_ARGS__)

#define COM_COLUMN(column, row) column row
#define COM_RAW_COLUMN(raw, held, dated, record) raw
#define COM_HELD_COLUMN(raw, held, dated, record) held
#define COM_DATED_COLUMN(raw, held, dated, record) dated
#define COM_RECORD_COLUMN(raw, held, dated, record) record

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

/// What an interface is known by: its identifier and its name.
#define COM_IDENTITY(Name, identifier)     \
    static constexpr IID kIID{identifier}; \
    static constexpr const char* kName = #Name

#define COM_PROPERTY_ENTRIES(Name, Type, Access)                                \
    COM_ENTRIES_##Access(virtual HRESULT get_##Name(COM_RAW(Type) * value) = 0; \
                         , virtual HRESULT put_##Name(COM_RAW(Type) value) = 0;)
#define COM_METHOD_ENTRY(Name, ...) virtual HRESULT raw_##Name(__VA_ARGS__) = 0;
