/*
 * Holds colours and fonts as plain values that compare member by member; theme colours are looked
 * up through GetLumoColor when asked for, while the font helpers are constexpr.
 */
#pragma once

#include <cstdint>

struct RGBColor {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;

    bool operator==(const RGBColor&) const = default;
};

inline constexpr RGBColor kBlack{};
inline constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
inline constexpr RGBColor kLightGrey{0xEEEE, 0xEEEE, 0xEEEE};

/// The colours of the application's look.
enum class LumoColor { Window = -3, Panel = 12, Text = 13, Link = 14, StatusText = 55 };

RGBColor GetLumoColor(LumoColor color);

// Filled by position, text first: both members have the same type, so swapping them would still
// compile and exchange the two colours.
struct FormColors {
    RGBColor text;
    RGBColor background;

    bool operator==(const FormColors&) const = default;
};

inline FormColors GetDefaultFormColours() {
    return {GetLumoColor(LumoColor::Text), GetLumoColor(LumoColor::Window)};
}

struct GlueFont {
    static constexpr std::int16_t kNormalWeight = 400;
    static constexpr std::int16_t kBoldWeight = 700;

    std::int16_t size = 9;
    std::int16_t weight = kNormalWeight;
    bool underlined = false;

    bool operator==(const GlueFont&) const = default;
};

constexpr GlueFont GlueGetFont(std::int16_t size, std::int16_t weight) { return {size, weight}; }
constexpr GlueFont GetLumoFontPlain() { return {}; }
// Members not named here keep their defaults, so this gives size 9, weight 700, not underlined.
constexpr GlueFont GetLumoFontBold() { return {.weight = GlueFont::kBoldWeight}; }
constexpr GlueFont GetLumoFontUnderline() { return {.underlined = true}; }
