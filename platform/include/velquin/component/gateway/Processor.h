#pragma once

// The gateway's transaction processor, as far as the rules bridge knows it: by its identity and versions.

#include <velquin/component/Interface.h>

namespace PayrollGateway_Core {

#define IEFPTransactionResponse_ENTRIES(PROPERTY, METHOD)
COM_INTERFACE(IEFPTransactionResponse, "6F9D8F57-06C0-4E29-B578-6E2EC407AD44");

}  // namespace PayrollGateway_Core

namespace PayrollGateway_UI {

inline constexpr CLSID CLSID_EFPTransactionProcessor{"87F03987-31C1-3B14-9A3F-50C3382B7FFD"};

#define IEFPTransactionProcessor_ENTRIES(PROPERTY, METHOD)
COM_INTERFACE(IEFPTransactionProcessor, "3EA1A4B9-E26B-4854-B9F3-0E83BA1FE6C9");

#define IEFPTransactionProcessor2_ENTRIES(PROPERTY, METHOD)
COM_INTERFACE(IEFPTransactionProcessor2, "A3A77DB1-3E6A-4381-A86F-47950E0D7123");

#define IEFPTransactionProcessor3_ENTRIES(PROPERTY, METHOD)
COM_INTERFACE(IEFPTransactionProcessor3, "1DFAA5E7-DC00-4D61-AB12-7E124D0B7E2E");

}  // namespace PayrollGateway_UI
