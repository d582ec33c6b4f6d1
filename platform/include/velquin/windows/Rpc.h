#pragma once

// Unique identifiers, as the system's remote procedure call library makes them.

#include <velquin/windows/Com.h>

using UUID = GUID;
using RPC_STATUS = std::int32_t;
using RPC_CSTR = unsigned char*;

inline constexpr RPC_STATUS RPC_S_OK = 0;
inline constexpr RPC_STATUS RPC_S_OUT_OF_MEMORY = 14;

/// A new random identifier.
RPC_STATUS UuidCreate(UUID* uuid);
/// Its 36 characters: lower-case hexadecimal in groups of 8-4-4-4-12. Give the text back with RpcStringFreeA.
RPC_STATUS UuidToStringA(const UUID* uuid, RPC_CSTR* text);
RPC_STATUS RpcStringFreeA(RPC_CSTR* text);
