#pragma once

#include <string>
#include <string_view>

/// 8-bit text is Windows-1252. A character that it lacks becomes a question mark.
namespace Util {

std::u16string AnsiToWide(std::string_view text);
std::string WideToAnsi(std::u16string_view text);
std::string AnsiToUtf8(std::string_view text);
std::string Utf8ToAnsi(std::string_view text);

/// A path of this system, or another of its own texts such as why a file could not be written, put into the
/// application's text. Such a text is UTF-8 already; given as 8-bit text, it shows as it is wherever the
/// application's text is shown or logged. Every path that goes into a message goes through here.
std::string PathText(std::string_view utf8);

/// UTF-8 text with each control character written out as `\n`, `\r`, `\t` or `\xHH`, so that it shows on one
/// line and a terminal finds no command in it; the characters of `kept` stay as they are. The control
/// characters are those of C0 and C1 and DEL; the five bytes that the code page leaves undefined become C1
/// ones.
std::string EscapeControls(std::string_view utf8, std::string_view kept = {});

}  // namespace Util
