#pragma once

#include <velquin/forms/Messages.h>

#include <concepts>

/// Puts the texts in the places of %1 to %9. The place of a null text stays as it is.
template <std::convertible_to<const char*>... Texts>
void FormatPositional(Util::TString& result, const Util::TString& pattern, Texts... texts) {
    char place[] = "%0";
    [[maybe_unused]] const auto orPlace = [&place](const char* text) {
        ++place[1];
        return Util::TString(text ? text : place);
    };
    result = FillParameters(pattern, {orPlace(texts)...});
}
