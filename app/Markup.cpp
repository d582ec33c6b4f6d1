#include "app/Markup.h"

#include <strings.h>

#include <algorithm>

namespace velhost {
namespace {

struct Replacement {
    std::string_view markup;
    std::string_view plain;
};

constexpr Replacement kReplacements[] = {
    {"<b>", ""},   {"</b>", ""},    {"<u>", ""},      {"</u>", ""},       {"<i>", ""},   {"</i>", ""},
    {"<ul>", ""},  {"</ul>", "\n"}, {"<br>", "\n"},   {"<li>", "\n  - "}, {"</li>", ""}, {"&lt;", "<"},
    {"&gt;", ">"}, {"&amp;", "&"},  {"&quot;", "\""}, {"&#39;", "'"},
};

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && strncasecmp(text.data(), start.data(), start.size()) == 0;
}

}  // namespace

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto* found = std::ranges::find_if(
            kReplacements, [text](const Replacement& each) { return StartsWith(text, each.markup); });
        const bool isMarkup = found != std::end(kReplacements);
        plain += isMarkup ? found->plain : text.substr(0, 1);
        text.remove_prefix(isMarkup ? found->markup.size() : 1);
    }
    return plain;
}

}  // namespace velhost
