#pragma once

#include <velquin/base/TString.h>

namespace VelEnumerations {
/// The states, the District of Columbia and Puerto Rico, by postal code. Federal also stands for "no state".
// clang-format off
enum class StateType : std::int16_t {
    Federal = 0,
    AK, AL, AR, AZ, CA, CO, CT, DC, DE, FL, GA, HI, IA,
    ID, IL, IN, KS, KY, LA, MA, MD, ME, MI, MN, MO, MS,
    MT, NC, ND, NE, NH, NJ, NM, NV, NY, OH, OK, OR, PA,
    PR, RI, SC, SD, TN, TX, UT, VA, VT, WA, WI, WV, WY,
};
// clang-format on
}  // namespace VelEnumerations
using VelEnumerations::StateType;

/// Federal included.
inline constexpr int kStateCount = static_cast<int>(StateType::WY) + 1;

/// The postal code, as the file-and-pay rules name a jurisdiction. Empty for anything but a state.
Util::TString StateNameFromStateType(StateType state);

/// As in "California" or "Federal".
Util::TString StateDisplayName(StateType state);
