#pragma once

#include <velquin/windows/Modules.h>

/// The report engine's resource library.
HINSTANCE GetVelWRptInstance();

/// What reports need to know of the screen.
struct VelSystemMetrics {
    std::int32_t characterWidth = 1;
    std::int32_t lineHeight = 1;
};

const VelSystemMetrics* VelGetSystemMetrics();
