#include <velquin/base/Strings.h>
#include <velquin/company/CAbstractEdListElement.h>
#include <velquin/forms/CArguments.h>

#include <algorithm>
#include <charconv>

namespace {

auto FindKey(auto& entries, const Util::TString& key) {
    return std::ranges::find_if(entries,
                                [&](const auto& entry) { return Util::EqualIgnoringCase(entry.key, key); });
}

/// Takes what stands before the separator off the text, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// The character of a leading "%XX", or zero. "%00" is no escape: it would cut the text short unseen.
char LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return '\0';
    unsigned char code = 0;
    const char* end = text.data() + 3;
    return std::from_chars(text.data() + 1, end, code, 16).ptr == end ? static_cast<char>(code) : '\0';
}

Util::TString Unescaped(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const char escaped = LeadingEscape(text);
        plain += escaped ? escaped : text.front();
        text.remove_prefix(escaped ? 3 : 1);
    }
    return Util::TString(plain);
}

}  // namespace

void CArguments::PutString(const Util::TString& key, const Util::TString& value) {
    if (const auto found = FindKey(m_entries, key); found != m_entries.end())
        found->value = value;
    else
        m_entries.push_back({key, value});
}

void CArguments::PutEdListElem(const Util::TString& key, const CAbstractEdListElement& element) {
    PutString(key, element.GetName());
}

bool CArguments::GetString(const Util::TString& key, Util::TString* value) const {
    const auto found = FindKey(m_entries, key);
    if (found == m_entries.end()) return false;
    *value = found->value;
    return true;
}

CCommandAndArgs::CCommandAndArgs(const Util::TString& url, const CArguments& arguments) {
    std::string_view rest = url.View();
    m_name = Util::TString(TakeUntil(rest, '?'));
    while (!rest.empty()) {
        std::string_view pair = TakeUntil(rest, '&');
        const std::string_view key = TakeUntil(pair, '=');
        if (!key.empty()) m_arguments.PutString(Unescaped(key), Unescaped(pair));
    }
    for (const auto& [key, value] : arguments.Entries()) m_arguments.PutString(key, value);
}
