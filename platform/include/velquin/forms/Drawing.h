#pragma once

#include <velquin/forms/Look.h>
#include <velquin/windows/Geometry.h>

enum class FieldJustType { Left, Right };

enum class StatusIcon { None = 0, Overdue = 1131, Attention = 1132 };

/// What a list draws on.
class GDrawDeviceType {
public:
    virtual ~GDrawDeviceType() = default;

    /// Clears a rectangle to draw in, and goes back to the plain font and the text colour.
    virtual void Erase(const RECT& rect) = 0;
    virtual void SetFG(LumoColor color) = 0;
    virtual void SetFont(GlueFont font) = 0;
    virtual void DrawText(const RECT& rect, const char* text, FieldJustType justification) = 0;
    virtual void DrawIcon(const RECT& rect, StatusIcon icon) = 0;
    virtual void DrawCheck(const RECT& rect, bool checked) = 0;
};

inline void DrawStatusIconInRect(GDrawDeviceType* device, const RECT& rect, StatusIcon icon) {
    device->DrawIcon(rect, icon);
}

inline void DrawCheckInRect(GDrawDeviceType* device, const RECT& rect, bool checked) {
    device->DrawCheck(rect, checked);
}
