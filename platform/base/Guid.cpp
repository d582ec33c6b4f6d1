/*
 * Makes a new UUID in text form, and leaves m_text at its initial value if either call fails.
 */
#include <velquin/base/Guid.h>
#include <velquin/windows/Rpc.h>

Util::Guid::Guid() {
    UUID uuid;
    RPC_CSTR text = nullptr;
    if (UuidCreate(&uuid) != RPC_S_OK || UuidToStringA(&uuid, &text) != RPC_S_OK) return;
    m_text = TString(reinterpret_cast<const char*>(text));
    RpcStringFreeA(&text);
}
