/*
 * Writes records as indented XML elements, with values escaped to plain ASCII. Names of records
 * and fields go in unescaped, so they must already be valid element names.
 */
#include <velquin/base/Strings.h>
#include <velquin/base/Xml.h>

namespace Util {
namespace {

std::string Escaped(char16_t character) {
    switch (character) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        default: break;
    }
    if (character >= ' ' && character <= '~') return {static_cast<char>(character)};
    // XML 1.0 forbids these control characters even as numeric references, so they turn into a
    // question mark. Tab and line breaks become references such as &#9; and 0xE9 becomes &#233;.
    const bool isForbidden = character < ' ' && character != '\t' && character != '\n' && character != '\r';
    return isForbidden ? "?" : "&#" + std::to_string(character) + ';';
}

}  // namespace

TString EscapeXml(const TString& text) {
    TString escaped;
    for (const char16_t character : AnsiToWide(text.View())) escaped.Append(Escaped(character));
    return escaped;
}

TString XmlRecord(const char* name, const std::vector<XmlField>& fields) {
    TString record = FormatString("  <%s>\n", name);
    for (const XmlField& field : fields)
        record += FormatString("    <%s>%s</%s>\n", field.name, EscapeXml(field.value).c_str(), field.name);
    return record + FormatString("  </%s>\n", name);
}

}  // namespace Util
