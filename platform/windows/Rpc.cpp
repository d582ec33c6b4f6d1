#include <velquin/windows/Rpc.h>

#include <boost/uuid/random_generator.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

RPC_STATUS UuidCreate(UUID* uuid) {
    const boost::uuids::uuid random = boost::uuids::random_generator()();
    UUID::Bytes bytes{};
    std::copy(random.begin(), random.end(), bytes.begin());
    *uuid = UUID(bytes);
    return RPC_S_OK;
}

RPC_STATUS UuidToStringA(const UUID* uuid, RPC_CSTR* text) {
    constexpr std::size_t kLength = 36;
    const UUID::Bytes& b = uuid->GetBytes();
    auto* characters = static_cast<char*>(std::malloc(kLength + 1));
    if (!characters) return RPC_S_OUT_OF_MEMORY;
    std::snprintf(characters, kLength + 1,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2],
                  b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    *text = reinterpret_cast<RPC_CSTR>(characters);
    return RPC_S_OK;
}

RPC_STATUS RpcStringFreeA(RPC_CSTR* text) {
    std::free(*text);
    *text = nullptr;
    return RPC_S_OK;
}
