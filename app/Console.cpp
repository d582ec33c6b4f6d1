#include "app/Console.h"

#include <velquin/base/CodePage.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <iostream>

namespace velhost {
namespace {

int LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto ones = static_cast<std::size_t>(LeadingOnes(text.front()));
        if (ones == 1 || ones > 4 || ones > text.size()) return false;
        const std::size_t length = std::max<std::size_t>(ones, 1);
        if (!std::ranges::all_of(text.substr(1, length - 1),
                                 [](char byte) { return LeadingOnes(byte) == 1; }))
            return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace

std::size_t CharacterCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return LeadingOnes(byte) != 1; });
}

std::string ForConsole(std::string_view text) {
    return Util::EscapeControls(IsUtf8(text) ? std::string(text) : Util::AnsiToUtf8(text), "\n");
}

std::string OneLineForConsole(std::string_view text) { return Util::EscapeControls(ForConsole(text)); }

void PrintLine(std::string_view text) { std::cout << ForConsole(text) << '\n'; }

void PrintMessage(std::string_view text) { std::cerr << ForConsole(text) << '\n'; }

bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

bool MessagesGoToTerminal() { return isatty(STDERR_FILENO) != 0; }

bool ReadLine(std::string_view prompt, std::istream& input, std::string& line) {
    std::cerr << ForConsole(prompt);
    return static_cast<bool>(std::getline(input, line));
}

}  // namespace velhost
