#pragma once

#include <string>
#include <string_view>

/// 8-bit text is Windows-1252. A character that it lacks becomes a question mark.
namespace Util {

std::u16string AnsiToWide(std::string_view text);
std::string WideToAnsi(std::u16string_view text);
std::string AnsiToUtf8(std::string_view text);
std::string Utf8ToAnsi(std::string_view text);

}  // namespace Util
