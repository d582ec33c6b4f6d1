#include "app/Markup.h"

#include <velquin/base/CodePage.h>

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace velhost {
namespace {

struct Replacement {
    std::string_view markup;
    std::string_view plain;
};

constexpr Replacement kReplacements[] = {
    {"<b>", ""},   {"</b>", ""},  {"<u>", ""},     {"</u>", ""},   {"<i>", ""},
    {"</i>", ""},  {"<ul>", ""},  {"</ul>", "\n"}, {"<br>", "\n"}, {"<li>", "\n  - "},
    {"</li>", ""}, {"&lt;", "<"}, {"&gt;", ">"},   {"&amp;", "&"}, {"&quot;", "\""},
};

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && strncasecmp(text.data(), start.data(), start.size()) == 0;
}

/// What the start of the text stands for, and how long the markup is.
struct Decoded {
    std::string plain;
    std::size_t length;
};

/// A character by its number, as "&#220;" or "&#xDC;" give it: the number of a UTF-16 unit, as the
/// application's escaping writes it. A character that the code page lacks becomes "?".
std::optional<Decoded> CharacterReference(std::string_view text) {
    if (!text.starts_with("&#")) return std::nullopt;
    const bool isHex = StartsWith(text.substr(2), "x");
    const std::size_t digits = isHex ? 3 : 2;
    const std::size_t end = text.find(';', digits);
    if (end == std::string_view::npos) return std::nullopt;
    std::uint32_t code = 0;
    const auto [stop, error] =
        std::from_chars(text.data() + digits, text.data() + end, code, isHex ? 16 : 10);
    if (error != std::errc() || stop != text.data() + end || code == 0 || code > 0xFFFF) return std::nullopt;
    return Decoded{Util::WideToAnsi(std::u16string(1, static_cast<char16_t>(code))), end + 1};
}

Decoded DecodeStart(std::string_view text) {
    if (std::optional<Decoded> character = CharacterReference(text)) return *std::move(character);
    const auto* found = std::ranges::find_if(
        kReplacements, [text](const Replacement& each) { return StartsWith(text, each.markup); });
    if (found != std::end(kReplacements)) return {std::string(found->plain), found->markup.size()};
    return {std::string(text.substr(0, 1)), 1};
}

}  // namespace

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const Decoded decoded = DecodeStart(text);
        plain += decoded.plain;
        text.remove_prefix(decoded.length);
    }
    return plain;
}

}  // namespace velhost
