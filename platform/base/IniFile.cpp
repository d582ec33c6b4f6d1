/*
 * Reads and changes settings in ini files, in the manner of the Windows profile functions. Each
 * call reads the whole file afresh, and nothing is kept between calls. Locate serves both reading
 * and writing: it finds the line of a key, or the place where a new one belongs. Names match
 * without regard to case, and the first match wins. A write puts the whole file back with one line
 * changed or added.
 */
#include "windows/NativePath.h"

#include <velquin/base/IniFile.h>
#include <velquin/base/Strings.h>
#include <velquin/windows/CFile.h>

#include <fstream>
#include <optional>

// These files are written by hand and must keep their comments through a write, so they are handled
// line by line: a parser that builds a tree would drop the comments and refuse a repeated key.
namespace {

using Lines = std::vector<std::string>;
using Util::TString;

std::string_view Trimmed(std::string_view text) {
    // The carriage return is among the blanks because getline leaves it on lines that end the
    // Windows way.
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

Lines ReadLines(const TString& path) {
    Lines lines;
    // A file that cannot be opened reads as empty, so lookups in it give the fallback.
    std::ifstream file(standin::NativePath(path.c_str()));
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    // Left in place, the mark would stand before the first bracket and hide that section.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!lines.empty() && lines.front().starts_with(kByteOrderMark))
        lines.front().erase(0, kByteOrderMark.size());
    return lines;
}

std::optional<TString> SectionName(std::string_view line) {
    line = Trimmed(line);
    if (!line.starts_with('[')) return std::nullopt;
    // In [Main] the bracket is at 5, so 4 characters are taken. Without a closing bracket the rest
    // of the line is the name.
    return TString(Trimmed(line.substr(1, line.find(']') - 1)));
}

bool SetsKey(std::string_view line, const TString& key) {
    const std::size_t equals = line.find('=');
    // A setting behind a semicolon does not match, as the semicolon becomes part of its name.
    return equals != line.npos && Util::EqualIgnoringCase(TString(Trimmed(line.substr(0, equals))), key);
}

/// The line that sets a key, or else where such a line belongs.
struct Place {
    // Points into the lines given to Locate, so it must not be used after one is inserted.
    Lines::iterator line;
    bool hasSection = false;
    bool hasKey = false;
};

Place Locate(Lines& lines, const TString& section, const TString& key) {
    const auto heading = std::ranges::find_if(lines, [&](const std::string& line) {
        const auto name = SectionName(line);
        return name && Util::EqualIgnoringCase(*name, section);
    });
    if (heading == lines.end()) return {lines.end()};

    // A new key goes right after the section's last setting, ahead of blank lines and comments
    // that follow it. In a section without settings it goes below the heading.
    auto afterLastKey = heading + 1;
    for (auto line = heading + 1; line != lines.end() && !SectionName(*line); ++line) {
        if (SetsKey(*line, key)) return {line, true, true};
        if (line->find('=') != line->npos && !Trimmed(*line).starts_with(';')) afterLastKey = line + 1;
    }
    return {afterLastKey, true};
}

}  // namespace

std::vector<TString> _UtilGetPrivateProfileSectionNames(std::size_t bufferSize, const TString& path) {
    std::vector<TString> names;
    // Counts as the Windows buffer does, a zero after each name and one more at the end: Main and
    // Tax need 1 + 5 + 4 = 10. A name that does not fit ends the list.
    std::size_t used = 1;
    for (const std::string& line : ReadLines(path)) {
        const auto name = SectionName(line);
        if (!name) continue;
        used += name->Length() + 1;
        if (used > bufferSize) break;
        names.push_back(*name);
    }
    return names;
}

TString _UtilGetPrivateProfileString(const TString& section, const char* key, const char* fallback,
                                     std::size_t longest, const TString& path) {
    // Must outlive value, which is a view into one of these lines.
    Lines lines = ReadLines(path);
    const Place place = Locate(lines, section, key);
    const std::string_view value =
        place.hasKey ? Trimmed(std::string_view(*place.line).substr(place.line->find('=') + 1)) : fallback;
    return TString(value.substr(0, longest));
}

bool _UtilWritePrivateProfileString(const TString& section, const char* key, const TString& value,
                                    const TString& path) {
    // A missing file gives no lines here, so the write creates it with the section and the key.
    Lines lines = ReadLines(path);
    const Place place = Locate(lines, section, key);
    const std::string setting = std::string(key) + '=' + value.c_str();
    if (place.hasKey)
        *place.line = setting;
    else if (place.hasSection)
        lines.insert(place.line, setting);
    else
        lines.insert(lines.end(), {'[' + std::string(section.View()) + ']', setting});

    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    try {
        CFile(path.c_str(), CFile::Mode::Replace).Write(text);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}
