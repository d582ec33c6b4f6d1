#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace velhost {

/// The number that the whole text spells in decimal digits, with a minus for a signed type; nothing when the
/// text is anything else or the number does not fit. What the user types and what the company file keeps
/// are read alike.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace velhost
