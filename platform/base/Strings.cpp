/*
 * Compares, searches and formats the library's strings byte by byte, without the C locale.
 * Comparison and search share one ordering of single characters, so two texts that compare as
 * equal also find each other, unless they are empty.
 */
#include <velquin/base/Strings.h>

#include <algorithm>

namespace {

using Util::CaseSensitivity;

unsigned char Lower(unsigned char character) {
    const bool plainCapital = character >= 'A' && character <= 'Z';
    // Capitals from 0xC0 to 0xDE lie 0x20 below their small letters, as in ASCII: 0xC9 becomes
    // 0xE9. 0xD7 is the multiplication sign, which has no case.
    const bool accentedCapital = character >= 0xC0 && character <= 0xDE && character != 0xD7;
    return plainCapital || accentedCapital ? character + ('a' - 'A') : character;
}

// Taking unsigned characters puts accented letters after ASCII ones; as signed chars they would be
// negative and come first.
std::strong_ordering Order(unsigned char left, unsigned char right, CaseSensitivity sensitivity) {
    return sensitivity == CaseSensitivity::Ignore ? Lower(left) <=> Lower(right) : left <=> right;
}

}  // namespace

int Util::CompareStrings(const TString& left, const TString& right, CaseSensitivity sensitivity) {
    const std::string_view first = left.View();
    const std::string_view second = right.View();
    const auto order =
        std::lexicographical_compare_three_way(first.begin(), first.end(), second.begin(), second.end(),
                                               [=](char a, char b) { return Order(a, b, sensitivity); });
    return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
}

std::int32_t Util::FindString(const TString& text, const TString& wanted, CaseSensitivity sensitivity,
                              std::size_t from) {
    if (from > text.Length()) return -1;
    const std::string_view rest = text.View().substr(from);
    const std::string_view pattern = wanted.View();
    const auto found = std::search(rest.begin(), rest.end(), pattern.begin(), pattern.end(),
                                   [=](char a, char b) { return std::is_eq(Order(a, b, sensitivity)); });
    // The index counts from the start of the whole text: "an" in "banana" from 2 is found at 1 of
    // "nana", which gives 3. An empty pattern would match at once, so it is ruled out here.
    return pattern.empty() || found == rest.end() ? -1
                                                  : static_cast<std::int32_t>(from + (found - rest.begin()));
}

Util::TString Util::FormatString(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char* characters = FormatStringV(format, arguments);
    va_end(arguments);
    TString text = characters;
    GetMemoryManager().Release(characters);
    return text;
}
