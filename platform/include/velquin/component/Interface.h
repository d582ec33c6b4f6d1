#pragma once

// Each interface of the file-and-pay component is written once, as a list of its entries in their order, in
// a list file of its own (IExample.def) with one row for each entry:
//
//     PROPERTY(Name, Type, Access)      gives get_Name, and put_Name when it can be written
//     METHOD(Name, arguments...)        gives raw_Name, and the adapter's wrapped call Name
//     RAW_METHOD(Name, parameters...)   gives raw_Name alone, for an entry that no adapter wraps
//
// Each argument of a METHOD is marked with the way it goes, and has a type of the table below:
//
//     In(Type, name)          a value for the component; the adapter takes it by value
//     Out(Type, name)         a result; the adapter takes the caller's variable
//     Whole(Type, name)       a record that must not reach the component half written (FileAndPay::Whole)
//     WholeRef(Type, name)    the same, taken as the caller's variable
//
// A list holds its rows alone. <velquin/component/Rows.inc> expands the list that COM_ROWS names with the
// row macros that its user has defined, gives the others no expansion, and forgets all of them at its end.
//
// The catalogue, <velquin/component/Interfaces.def>, names every interface once, in an order in which each
// comes after those it rests on: its library, name, identifier, the interface it extends and the class that
// creates it. Each expansion of the catalogue (<velquin/component/EachInterface.inc>) includes the list of
// every interface of the libraries it asks for. They give the interfaces (<velquin/component/Interfaces.h>),
// the library's adapters and their definitions (<tamsel/fileandpay/RulesAdapters.h> and
// <tamsel/fileandpay/gateway/GatewayAdapters.h>), the stand-in component's plain records and idle objects
// (<standin/component/RulesRecords.h> and GatewayRecords.h), and the property test of each adapter.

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

// The catalogue of interfaces (<velquin/component/Interfaces.def>) gives each entry's row as COM_INTERFACE;
// an expansion of one entry reads its columns here.
#define COM_ROW_LIBRARY COM_ROW_COLUMN(COM_FIRST_COLUMN, COM_INTERFACE)
#define COM_ROW_NAME COM_ROW_COLUMN(COM_SECOND_COLUMN, COM_INTERFACE)
#define COM_ROW_IID COM_ROW_COLUMN(COM_THIRD_COLUMN, COM_INTERFACE)
/// The file of the entry's list of rows, to include.
#define COM_ROW_LIST COM_ROW_COLUMN(COM_LIST_OF, COM_INTERFACE)
#define COM_ROW_COLUMN(column, ...) column(__VA_ARGS__)
#define COM_FIRST_COLUMN(Library, Name, IID, Extends, Creator) Library
#define COM_SECOND_COLUMN(Library, Name, IID, Extends, Creator) Name
#define COM_THIRD_COLUMN(Library, Name, IID, Extends, Creator) IID
// clang-format off
#define COM_LIST_OF(Library, Name, ...) COM_STRING(velquin/component/COM_FOLDER(Library)/Name.def)
// clang-format on

// The folder of each library's lists.
#define COM_FOLDER(Library) COM_FOLDER_##Library
#define COM_FOLDER_Rules rules
#define COM_FOLDER_PayrollGateway_Core gateway
#define COM_FOLDER_PayrollGateway_UI gateway
#define COM_FOLDER_PSPGateway_ServiceAdapter gateway

/// Calls `macro` with the arguments once they are expanded, so that a row's columns can reach a macro that
/// pastes them.
#define COM_APPLY(macro, ...) macro(__VA_ARGS__)
#define COM_STRING(...) COM_STRING_OF(__VA_ARGS__)
#define COM_STRING_OF(...) #__VA_ARGS__
/// 1 for the column None, 0 for a name.
#define COM_IS_NONE(column) COM_SECOND(COM_CAT(COM_PROBE_, column), 0, ~)
#define COM_PROBE_None ~, 1
/// The second of the arguments once they are expanded.
#define COM_SECOND(...) COM_SECOND_OF(__VA_ARGS__)
#define COM_SECOND_OF(first, second, ...) second

// The arguments of a METHOD row, each expanded by the macro whose name is `how` followed by its mark.
#define COM_EACH(how, ...) COM_CAT(COM_EACH_, COM_COUNT(__VA_ARGS__))(how __VA_OPT__(, ) __VA_ARGS__)
#define COM_CAT(a, b) COM_CAT_AGAIN(a, b)
#define COM_CAT_AGAIN(a, b) a##b
#define COM_COUNT(...) COM_COUNT_OF(__VA_ARGS__ __VA_OPT__(, ) 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define COM_COUNT_OF(a1, a2, a3, a4, a5, a6, a7, a8, count, ...) count
#define COM_EACH_0(how)
#define COM_EACH_1(how, a1) how##a1
#define COM_EACH_2(how, a1, a2) how##a1, how##a2
#define COM_EACH_3(how, a1, a2, a3) how##a1, how##a2, how##a3
#define COM_EACH_4(how, a1, a2, a3, a4) how##a1, how##a2, how##a3, how##a4
#define COM_EACH_5(how, a1, a2, a3, a4, a5) how##a1, how##a2, how##a3, how##a4, how##a5
#define COM_EACH_6(how, a1, a2, a3, a4, a5, a6) how##a1, how##a2, how##a3, how##a4, how##a5, how##a6
#define COM_EACH_7(how, a1, a2, a3, a4, a5, a6, a7) \
    how##a1, how##a2, how##a3, how##a4, how##a5, how##a6, how##a7
#define COM_EACH_8(how, a1, a2, a3, a4, a5, a6, a7, a8) \
    how##a1, how##a2, how##a3, how##a4, how##a5, how##a6, how##a7, how##a8

// What each argument travels as: a result, as the place that the component writes it to.
#define COM_PARAMETER_In(Type, name) COM_RAW(Type) name
#define COM_PARAMETER_Out(Type, name) COM_RAW(Type) * name
#define COM_PARAMETER_Whole(Type, name) COM_RAW(Type) name
#define COM_PARAMETER_WholeRef(Type, name) COM_RAW(Type) name

#define COM_PROPERTY_ENTRIES(Name, Type, Access)                                \
    COM_ENTRIES_##Access(virtual HRESULT get_##Name(COM_RAW(Type) * value) = 0; \
                         , virtual HRESULT put_##Name(COM_RAW(Type) value) = 0;)
#define COM_METHOD_ENTRY(Name, ...) virtual HRESULT raw_##Name(COM_EACH(COM_PARAMETER_, __VA_ARGS__)) = 0;
#define COM_RAW_METHOD_ENTRY(Name, ...) virtual HRESULT raw_##Name(__VA_ARGS__) = 0;
