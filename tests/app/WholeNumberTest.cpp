/*
 * Checks that WholeNumber gives a number for a text that is a number from end to end, and nothing
 * for other texts.
 */
#include "app/WholeNumber.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace velhost {
namespace {

TEST(WholeNumberTest, ReadsOnlyATextThatIsAllOneNumberThatFits) {
    const std::pair<std::string_view, std::optional<std::int32_t>> cases[] = {
        {"42", 42},           {"-7", -7},           {"007", 7},
        {"", std::nullopt},   {"4x", std::nullopt}, {" 4", std::nullopt},
        {"4 ", std::nullopt}, {"+4", std::nullopt}, {"2147483648", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(WholeNumber<std::int32_t>(text), number) << text;
    // An unsigned type refuses the sign instead of wrapping to 4294967295.
    EXPECT_EQ(WholeNumber<std::uint32_t>("-1"), std::nullopt);
}

}  // namespace
}  // namespace velhost
