#pragma once

#include <velquin/base/Resources.h>

// The progress display. Displays may nest; the user sees the innermost.

/// Starts a display of `steps` steps, zero when their number is not known.
void DoWorking(HINSTANCE module, std::int32_t steps, Util::TextId caption);
/// Advances the innermost display.
void Percent(std::int32_t steps = 1);
void EndWorking();

/// A progress display for as long as it lives.
class CWorking {
public:
    CWorking(HINSTANCE module, std::int32_t steps, Util::TextId caption) {
        DoWorking(module, steps, caption);
    }
    CWorking(const CWorking&) = delete;
    CWorking& operator=(const CWorking&) = delete;
    ~CWorking() { EndWorking(); }
};
