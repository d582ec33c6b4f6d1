#include <velquin/base/Strings.h>
#include <velquin/company/StateType.h>

#include <array>

namespace {

constexpr std::int16_t kStateNamesList = 11170;

// clang-format off
constexpr std::array<const char*, kStateCount> kPostalCodes = {
    "",
    "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "IA",
    "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS",
    "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA",
    "PR", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY",
};
// clang-format on

}  // namespace

Util::TString StateNameFromStateType(StateType state) {
    const auto index = static_cast<std::size_t>(state);
    return index < kPostalCodes.size() ? kPostalCodes[index] : "";
}

Util::TString StateDisplayName(StateType state) {
    return Util::LoadText(GetVelPInstance(), {kStateNamesList, static_cast<std::int16_t>(state)});
}
