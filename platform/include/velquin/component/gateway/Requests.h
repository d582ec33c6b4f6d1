#pragma once

// What the host asks of the gateway: payments and their parts, filings, enrolments, credentials, and the
// requests for a status or for the answers since a token.

#include <velquin/component/Interface.h>
#include <velquin/component/gateway/GatewayEnums.h>

namespace PayrollGateway_Core {

inline constexpr CLSID CLSID_EFPSubcategory{"6EFCCA98-21A1-30DC-81D5-ED28940D4C79"};
inline constexpr CLSID CLSID_EFPSubcategoryList{"6DCAD1D4-62D5-360C-A1A0-5A7EE8F27B6E"};
inline constexpr CLSID CLSID_EFPPaymentInformation{"80D9A135-DFC0-3F88-A574-6BBDDBDA2BD6"};
inline constexpr CLSID CLSID_EFPBankAccount{"715DD3A3-4520-3EB0-A25A-24DAFB6A6368"};
inline constexpr CLSID CLSID_EFPContactInformation{"6CC41C4F-1808-3E05-8CC0-61C3DEA98AB5"};
inline constexpr CLSID CLSID_EFPPayment{"DD533FF0-3880-3195-A63C-7287FBD1AFB9"};
inline constexpr CLSID CLSID_EFPFiling{"0E5D5FB0-BC3E-3AF8-AA06-4C33B81E08FA"};
inline constexpr CLSID CLSID_EFPPaymentAndFiling{"366280A3-B241-433C-BC8B-9CC035DB36B9"};
inline constexpr CLSID CLSID_EFPEnrollment{"9567EC1B-E071-31C0-B41F-615D4CE2C913"};
inline constexpr CLSID CLSID_EFPServiceCredentials{"7E8F40AA-0B57-3185-BFD5-C5883FB75105"};
inline constexpr CLSID CLSID_EFPAgencyCredentials{"06F2C822-E08A-31DC-912E-E5AD4D8F6C7C"};
inline constexpr CLSID CLSID_EFPStatusRequest{"64296FEB-F44C-3A4E-8372-3C75F6BA80E3"};
inline constexpr CLSID CLSID_EFPSynchronizeRequest{"8EB74D20-59BD-33BE-8FC0-946E5363CEBF"};

struct IEFPSubcategory : IUnknown {
    COM_IDENTITY(IEFPSubcategory, "D430E322-D81D-4261-8605-AD18EB8098AB");
#define COM_ROWS <velquin/component/gateway/IEFPSubcategory.def>
#include <velquin/component/InterfaceRows.inc>
};

// The positions of every list count from 0.
struct IEFPSubcategoryList : IUnknown {
    COM_IDENTITY(IEFPSubcategoryList, "29EE872C-143A-4C33-B967-0335CE225142");
#define COM_ROWS <velquin/component/gateway/IEFPSubcategoryList.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPPaymentInformation : IUnknown {
    COM_IDENTITY(IEFPPaymentInformation, "299BB1D4-82B8-4ACF-BA01-11348CFCDDD8");
#define COM_ROWS <velquin/component/gateway/IEFPPaymentInformation.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPBankAccount : IUnknown {
    COM_IDENTITY(IEFPBankAccount, "CD987CC7-C7B2-4063-B391-E52B87DA8E10");
#define COM_ROWS <velquin/component/gateway/IEFPBankAccount.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPContactInformation : IUnknown {
    COM_IDENTITY(IEFPContactInformation, "813214E3-3301-485A-8F08-93FEE47A9834");
#define COM_ROWS <velquin/component/gateway/IEFPContactInformation.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPPayment : IUnknown {
    COM_IDENTITY(IEFPPayment, "9CDF51E9-84AD-4E12-82EE-5C6A05C54AD8");
#define COM_ROWS <velquin/component/gateway/IEFPPayment.def>
#include <velquin/component/InterfaceRows.inc>
};

// The form travels as an array of bytes.
struct IEFPFiling : IUnknown {
    COM_IDENTITY(IEFPFiling, "832241CB-818B-42E4-9DF4-D3A0C3887B9B");
#define COM_ROWS <velquin/component/gateway/IEFPFiling.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPPaymentAndFiling : IUnknown {
    COM_IDENTITY(IEFPPaymentAndFiling, "DE06F833-9EAA-4C38-9C73-0DEC350D359E");
#define COM_ROWS <velquin/component/gateway/IEFPPaymentAndFiling.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPEnrollment : IUnknown {
    COM_IDENTITY(IEFPEnrollment, "00AF2E6A-F06B-4AA1-91C3-5DE97B282CF8");
#define COM_ROWS <velquin/component/gateway/IEFPEnrollment.def>
#include <velquin/component/InterfaceRows.inc>
};

// The keys are secrets: nothing may keep or show them.
struct IEFPServiceCredentials : IUnknown {
    COM_IDENTITY(IEFPServiceCredentials, "8A333330-A58B-462E-86E6-B2972A92D824");
#define COM_ROWS <velquin/component/gateway/IEFPServiceCredentials.def>
#include <velquin/component/InterfaceRows.inc>
};

// The password, PIN and user id are secrets too.
struct IEFPAgencyCredentials : IUnknown {
    COM_IDENTITY(IEFPAgencyCredentials, "C29AB264-D13D-4466-95C7-60F8937EECE3");
#define COM_ROWS <velquin/component/gateway/IEFPAgencyCredentials.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPStatusRequest : IUnknown {
    COM_IDENTITY(IEFPStatusRequest, "20936DCA-06AE-4526-82AD-8DA8A64147F2");
#define COM_ROWS <velquin/component/gateway/IEFPStatusRequest.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEFPSynchronizeRequest : IUnknown {
    COM_IDENTITY(IEFPSynchronizeRequest, "C290DEC8-EF19-432B-B498-C15A702046EF");
#define COM_ROWS <velquin/component/gateway/IEFPSynchronizeRequest.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace PayrollGateway_Core
