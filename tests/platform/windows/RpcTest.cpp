/*
 * Checks the text form of UUIDs and that newly created ones are neither empty nor equal.
 */
#include <velquin/windows/Rpc.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TextOf(const UUID& uuid) {
    RPC_CSTR text = nullptr;
    EXPECT_EQ(UuidToStringA(&uuid, &text), RPC_S_OK);
    // The text belongs to the RPC library, so it is copied before RpcStringFreeA() releases it and
    // sets the pointer to null.
    std::string copy(reinterpret_cast<const char*>(text));
    EXPECT_EQ(RpcStringFreeA(&text), RPC_S_OK);
    EXPECT_EQ(text, nullptr);
    return copy;
}

TEST(Uuid, IsWrittenInLowerCaseGroupsInTheOrderOfItsDigits) {
    EXPECT_EQ(TextOf(UUID("0123ABCD-4567-89EF-0A1B-2C3D4E5F6A7B")), "0123abcd-4567-89ef-0a1b-2c3d4e5f6a7b");
    EXPECT_EQ(TextOf(UUID()), "00000000-0000-0000-0000-000000000000");
}

TEST(Uuid, EveryNewOneDiffers) {
    UUID first;
    UUID second;
    ASSERT_EQ(UuidCreate(&first), RPC_S_OK);
    ASSERT_EQ(UuidCreate(&second), RPC_S_OK);
    EXPECT_NE(first, UUID());
    EXPECT_NE(first, second);
}

}  // namespace
