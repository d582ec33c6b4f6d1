/*
 * Converts text between code page 1252, UTF-16 and UTF-8, and makes control characters visible.
 * One table of 256 characters, built on first use, serves both directions: a byte indexes it to
 * become a character, and a character is searched for in it to become a byte. What the code page
 * lacks turns into a question mark, so narrowing can lose text while widening cannot.
 */
#include <velquin/base/CodePage.h>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

namespace {

using CodePageTable = std::array<char16_t, 256>;

// The five bytes that the code page leaves undefined stand for the control characters of the same
// number, as on Windows, so that every 8-bit text survives the trip there and back.
CodePageTable LoadTable() {
    CodePageTable table{};
    // iconv writes straight into a char16_t, so the byte order must be the machine's own. Naming
    // it also keeps iconv from writing a byte order mark first.
    iconv_t converter =
        iconv_open(std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE", "CP1252");
    for (std::size_t code = 0; code < table.size(); ++code) {
        char narrow = static_cast<char>(code);
        char* in = &narrow;
        char* out = reinterpret_cast<char*>(&table[code]);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof(char16_t);
        if (iconv(converter, &in, &inLeft, &out, &outLeft) != 0) table[code] = static_cast<char16_t>(code);
    }
    iconv_close(converter);
    return table;
}

const CodePageTable& Table() {
    static const CodePageTable table = LoadTable();
    return table;
}

char Narrow(char32_t character) {
    if (character < 0x80) return static_cast<char>(character);
    // The place in the table is the byte: the euro sign, U+20AC, is found at 0x80.
    const auto* found = std::ranges::find(Table(), character);
    return found == Table().end() ? '?' : static_cast<char>(found - Table().begin());
}

bool IsAscii(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char byte) { return byte >= 0x80; });
}

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u16string Util::AnsiToWide(std::string_view text) {
    std::u16string wide(text.size(), u'\0');
    // The unsigned parameter matters: as a signed char, a byte from 0x80 up would be a negative
    // index.
    std::ranges::transform(text, wide.begin(), [](unsigned char byte) { return Table()[byte]; });
    return wide;
}

std::string Util::WideToAnsi(std::u16string_view text) {
    std::string narrow(text.size(), '\0');
    // Works unit by unit, so a surrogate pair becomes two question marks.
    std::ranges::transform(text, narrow.begin(), Narrow);
    return narrow;
}

std::string Util::AnsiToUtf8(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::string utf8;
    for (const char16_t character : AnsiToWide(text)) {
        // U+00E9 takes one continuation: the lead is 0xC0 | 3 = 0xC3, and the byte after it 0x80 |
        // 0x29 = 0xA9.
        const int continuations = character < 0x80 ? 0 : character < 0x800 ? 1 : 2;
        constexpr std::array kLeadMark{0x00, 0xC0, 0xE0};
        utf8 += static_cast<char>(kLeadMark.at(continuations) | character >> (6 * continuations));
        for (int rest = continuations - 1; rest >= 0; --rest)
            utf8 += static_cast<char>(0x80 | (character >> (6 * rest) & 0x3F));
    }
    return utf8;
}

std::string Util::Utf8ToAnsi(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::string narrow;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length: 0xC3 has two, and the mask 0x1F leaves 3 as its
        // payload. ASCII has none, and a stray continuation byte has one.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> length);
        int read = 1;
        // Stops before a byte that does not continue the character, so a sequence cut short costs
        // one question mark and the next character is still read.
        for (; read < length && at < text.size() && IsContinuation(text[at]); ++read)
            character = character << 6 | (text[at++] & 0x3F);
        // The last test refuses ASCII spelled in several bytes: 0xC0 0xAF would decode to a slash.
        const bool wellFormed = length == 0 || (length > 1 && read == length && character >= 0x80);
        narrow += wellFormed ? Narrow(character) : '?';
    }
    return narrow;
}

std::string Util::PathText(std::string_view utf8) { return Utf8ToAnsi(utf8); }

std::string Util::EscapeControls(std::string_view utf8, std::string_view kept) {
    std::string escaped;
    escaped.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        // C1 is U+0080 to U+009F: 0xC2 and a continuation up to 0x9F.
        const bool isC1 = byte == 0xC2 && at + 1 < utf8.size() && IsContinuation(utf8[at + 1]) &&
                          static_cast<unsigned char>(utf8[at + 1]) <= 0x9F;
        // The kept characters are spared here only; C1 is escaped whatever kept holds.
        const bool isC0 = (byte < 0x20 || byte == 0x7F) && kept.find(utf8[at]) == std::string_view::npos;
        if (!isC1 && !isC0) {
            escaped += utf8[at];
            continue;
        }
        // Steps over the 0xC2, since the second byte equals the code: U+0085 is written as \x85.
        const auto code = static_cast<unsigned char>(isC1 ? utf8[++at] : byte);
        if (code == '\n' || code == '\r' || code == '\t') {
            escaped += code == '\n' ? "\\n" : code == '\r' ? "\\r" : "\\t";
            continue;
        }
        std::array<char, 5> written{};
        std::snprintf(written.data(), written.size(), "\\x%02X", code);
        escaped += written.data();
    }
    return escaped;
}
