#include "app/Console.h"

#include <velquin/base/CodePage.h>
#include <velquin/base/Strings.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <iostream>

namespace velhost {
namespace {

int LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

/// The marks that turn the direction of what follows them, such as U+202E: on a terminal they would reverse
/// the rest of the line, and a value could pass for another.
constexpr char32_t kDirectionMarks[] = {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C,
                                        0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};

/// The code point of the three-byte UTF-8 sequence at the start of `text`, or 0.
char32_t ThreeByteCharacter(std::string_view text) {
    if (text.size() < 3 || LeadingOnes(text[0]) != 3 || LeadingOnes(text[1]) != 1 ||
        LeadingOnes(text[2]) != 1)
        return 0;
    const auto bits = [&](std::size_t at, unsigned mask) {
        return static_cast<unsigned char>(text[at]) & mask;
    };
    return static_cast<char32_t>((bits(0, 0x0F) << 12) | (bits(1, 0x3F) << 6) | bits(2, 0x3F));
}

/// The same for the two-byte sequence of U+061C.
bool IsArabicLetterMark(std::string_view text) { return text.starts_with("\xD8\x9C"); }

/// UTF-8 with each control character, and each mark of direction, written out as an escape.
std::string Escaped(std::string_view utf8, std::string_view kept) {
    const std::string controls = Util::EscapeControls(utf8, kept);
    std::string escaped;
    escaped.reserve(controls.size());
    for (std::string_view rest = controls; !rest.empty();) {
        const char32_t character = IsArabicLetterMark(rest) ? 0x061C : ThreeByteCharacter(rest);
        if (std::ranges::find(kDirectionMarks, character) == std::end(kDirectionMarks) || character == 0) {
            escaped += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        escaped += Util::FormatString("\\u%04X", static_cast<unsigned>(character)).c_str();
        rest.remove_prefix(character == 0x061C ? 2 : 3);
    }
    return escaped;
}

}  // namespace

std::size_t CharacterCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return LeadingOnes(byte) != 1; });
}

std::string ForConsole(std::string_view text) { return Escaped(Util::AnsiToUtf8(text), "\n"); }

std::string OneLineForConsole(std::string_view text) { return Escaped(Util::AnsiToUtf8(text), {}); }

std::string Utf8ForConsole(std::string_view utf8) { return Escaped(utf8, "\n"); }

void PrintLine(std::string_view text) { std::cout << ForConsole(text) << '\n'; }

namespace {

std::size_t& Printed() {
    static std::size_t printed = 0;
    return printed;
}

}  // namespace

void PrintMessage(std::string_view text) {
    ++Printed();
    std::cerr << ForConsole(text) << '\n';
}

void PrintConsoleLine(std::string_view utf8) { std::cout << Utf8ForConsole(utf8) << '\n'; }

void PrintConsoleMessage(std::string_view utf8) {
    ++Printed();
    std::cerr << Utf8ForConsole(utf8) << '\n';
}

std::size_t MessagesPrinted() { return Printed(); }

bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

bool MessagesGoToTerminal() { return isatty(STDERR_FILENO) != 0; }

bool ReadLine(std::string_view prompt, std::istream& input, std::string& line) {
    std::cerr << ForConsole(prompt);
    return static_cast<bool>(std::getline(input, line));
}

}  // namespace velhost
