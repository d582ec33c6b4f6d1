#pragma once

// What goes to an agency as one transaction, and what comes back: responses, acknowledgements and errors.

#include <velquin/component/gateway/Requests.h>

namespace PayrollGateway_Core {

inline constexpr CLSID CLSID_EFPTransactionHeader{"C5CE3351-4EC1-3B0D-8654-E7EB63EA5090"};
inline constexpr CLSID CLSID_EFPPaymentTransaction{"1D0D1827-FB26-3505-B583-FB3AF6F7F823"};
inline constexpr CLSID CLSID_EFPFilingTransaction{"C4378A1E-282C-3469-B2F5-804A0AD34DF2"};
inline constexpr CLSID CLSID_EFPPaymentAndFilingTransaction{"B1CB1955-07CD-4031-BEB5-FF33D4C14894"};
inline constexpr CLSID CLSID_EFPPaymentTransactionList{"F6129272-FDBB-32C3-A8F9-B1EFDF0555F6"};
inline constexpr CLSID CLSID_EFPTransactionAck{"448620E4-C2F6-3A63-81FB-0CB3E2413664"};
inline constexpr CLSID CLSID_EFPTransactionAckList{"7711067A-EDC0-3503-9A13-16D07A786D5C"};
inline constexpr CLSID CLSID_EFPTransactionError{"EA8D01C7-5DCD-38A3-B859-61CEDB3FCCA8"};
inline constexpr CLSID CLSID_EFPTransactionErrorList{"82CCAFE9-3CB7-34B4-BBEF-2A4EC51B53D9"};
inline constexpr CLSID CLSID_EFPTransactionResponse{"2AB14149-2C0A-3D27-8498-F5F7DF8B051D"};
inline constexpr CLSID CLSID_EFPTransactionResponseList{"EBB46DA4-45B5-3937-8EF5-8AB24CCBE019"};
inline constexpr CLSID CLSID_EFPTransactionCredRespList{"4F7441AE-2F21-4AD7-895E-D67A2A47F3B0"};

struct IEFPTransactionHeader : IUnknown {
    COM_IDENTITY(IEFPTransactionHeader, "EE9DB51D-446A-40A9-915A-4D474112F476");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionHeader.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPPaymentTransaction : IUnknown {
    COM_IDENTITY(IEFPPaymentTransaction, "62AAB415-48E1-4944-A7F8-D01C9D619C90");
#define COM_ROWS <velquin/component/gateway/IEFPPaymentTransaction.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPFilingTransaction : IUnknown {
    COM_IDENTITY(IEFPFilingTransaction, "4CD34A21-A072-349F-8385-DFEDDEF7DFAF");
#define COM_ROWS <velquin/component/gateway/IEFPFilingTransaction.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPPaymentAndFilingTransaction : IUnknown {
    COM_IDENTITY(IEFPPaymentAndFilingTransaction, "4F204EB8-6DE8-43FE-99E8-5EF87E19321E");
#define COM_ROWS <velquin/component/gateway/IEFPPaymentAndFilingTransaction.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPPaymentTransactionList : IUnknown {
    COM_IDENTITY(IEFPPaymentTransactionList, "A417253D-4034-4AD8-B899-D1726C8580D9");
#define COM_ROWS <velquin/component/gateway/IEFPPaymentTransactionList.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPTransactionAck : IUnknown {
    COM_IDENTITY(IEFPTransactionAck, "829665C6-9465-4534-9509-52AE89BC0A0B");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionAck.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPTransactionAckList : IUnknown {
    COM_IDENTITY(IEFPTransactionAckList, "E90273F4-5C40-47F3-8BFF-E2A3ECB2D416");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionAckList.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPTransactionError : IUnknown {
    COM_IDENTITY(IEFPTransactionError, "BAA4E548-D7CF-48DE-AFFB-F3E5584E7BFC");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionError.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPTransactionErrorList : IUnknown {
    COM_IDENTITY(IEFPTransactionErrorList, "D30C3188-B1D2-4D1E-9EEE-23F46BB34EE8");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionErrorList.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPTransactionResponse : IUnknown {
    COM_IDENTITY(IEFPTransactionResponse, "6F9D8F57-06C0-4E29-B578-6E2EC407AD44");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionResponse.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPTransactionResponseList : IUnknown {
    COM_IDENTITY(IEFPTransactionResponseList, "10E3EA8F-0B9D-4ED0-BF74-78AFF4F24044");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionResponseList.def>
#include <velquin/component/InterfaceRows.inc>
};

// A record, despite its name: the answers together with the agency credentials they were sent with.
struct IEFPTransactionCredRespList : IUnknown {
    COM_IDENTITY(IEFPTransactionCredRespList, "7CC7771D-628A-483A-806D-A2F7BB90A562");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionCredRespList.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace PayrollGateway_Core
