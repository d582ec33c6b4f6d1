#pragma once

#include <velquin/base/TString.h>

namespace Util {

enum class CaseSensitivity { Ignore = 0, Respect = 1 };

/// Answers -1, 0 or 1.
int CompareStrings(const TString& left, const TString& right,
                   CaseSensitivity sensitivity = CaseSensitivity::Ignore);

inline bool EqualIgnoringCase(const TString& left, const TString& right) {
    return CompareStrings(left, right) == 0;
}

/// Where `wanted` first occurs at or after `from`, or -1.
std::int32_t FindString(const TString& text, const TString& wanted, CaseSensitivity sensitivity,
                        std::size_t from = 0);

/// Formats as printf does.
[[gnu::format(printf, 1, 2)]] TString FormatString(const char* format, ...);

/// The text of a string list; empty, and reported, when there is none.
inline TString LoadText(HINSTANCE module, TextId id) {
    TString text;
    text.LoadStringA(module, id.list, id.index);
    return text;
}

}  // namespace Util
