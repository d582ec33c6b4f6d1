#pragma once

// The gateway's transaction processor, in three versions. A later version carries only its own entries.

#include <velquin/component/gateway/Transactions.h>

namespace PayrollGateway_UI {

inline constexpr CLSID CLSID_EFPTransactionProcessor{"87F03987-31C1-3B14-9A3F-50C3382B7FFD"};

namespace Core = PayrollGateway_Core;

// The 64-bit token says which answers the host has already seen.
struct IEFPTransactionProcessor : IUnknown {
    COM_IDENTITY(IEFPTransactionProcessor, "3EA1A4B9-E26B-4854-B9F3-0E83BA1FE6C9");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionProcessor.def>
#include <velquin/component/InterfaceRows.inc>
};

// The flag follows the token.
struct IEFPTransactionProcessor2 : IUnknown {
    COM_IDENTITY(IEFPTransactionProcessor2, "A3A77DB1-3E6A-4381-A86F-47950E0D7123");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionProcessor2.def>
#include <velquin/component/InterfaceRows.inc>
};

// The flag, whether the component may keep the agency credentials, comes before the token.
struct IEFPTransactionProcessor3 : IUnknown {
    COM_IDENTITY(IEFPTransactionProcessor3, "1DFAA5E7-DC00-4D61-AB12-7E124D0B7E2E");
#define COM_ROWS <velquin/component/gateway/IEFPTransactionProcessor3.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace PayrollGateway_UI
