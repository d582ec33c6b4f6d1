#pragma once

#include <cstdint>

struct HostWindow;
using HWND = HostWindow*;

struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const RECT&) const = default;
};
using CRect = RECT;

/// From a window's own coordinates to the screen's. False without a window.
bool ClientToScreen(HWND window, POINT* point);

inline void InflateRect(RECT* rect, std::int32_t dx, std::int32_t dy) {
    *rect = {rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
}
