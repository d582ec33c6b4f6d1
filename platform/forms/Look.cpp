#include <velquin/forms/Look.h>

RGBColor GetLumoColor(LumoColor color) {
    switch (color) {
        case LumoColor::Window: return kWhite;
        case LumoColor::Panel: return {0xF4F4, 0xF5F5, 0xF8F8};
        case LumoColor::Text: return {0x3333, 0x3333, 0x3333};
        case LumoColor::Link: return {0x0000, 0x5555, 0xBBBB};
        case LumoColor::StatusText: return {0x5555, 0x5555, 0x5555};
    }
    return kBlack;
}
