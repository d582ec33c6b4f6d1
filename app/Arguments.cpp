/*
 * Looks up what was typed under a parameter's name and converts it to text, whole numbers or a
 * date. Lookups end in Texts(), which gives an empty list for an unknown name, so a parameter not
 * declared and one not given look alike. Conversion happens on request, so a malformed value
 * throws UsageError when a command reads it, not when it is set.
 */
#include "app/Arguments.h"

#include "app/Errors.h"
#include "app/WholeNumber.h"

#include <string_view>

namespace velhost {
namespace {

UsageError WrongForm(const std::string& name, const std::string& text, const char* form) {
    return UsageError(name + ": '" + text + "' is not " + form);
}

/// Four digits of the year, two of the month and two of the day: "26-01-01" is no year 26.
bool IsInFull(std::string_view text) {
    // Checks the shape alone: "2024-13-45" passes, and whether such a day exists is left to
    // StringToDate.
    constexpr std::string_view kForm = "YYYY-MM-DD";
    if (text.size() != kForm.size()) return false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool fits = kForm[at] == '-' ? text[at] == '-' : text[at] >= '0' && text[at] <= '9';
        if (!fits) return false;
    }
    return true;
}

template <class Value>
std::optional<Value> First(const std::vector<Value>& values) {
    return values.empty() ? std::nullopt : std::optional(values.front());
}

}  // namespace

std::vector<std::string> Arguments::Texts(const std::string& name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::vector<std::string>() : found->second;
}

std::optional<std::string> Arguments::Text(const std::string& name) const { return First(Texts(name)); }

std::vector<int> Arguments::Numbers(const std::string& name) const {
    std::vector<int> numbers;
    for (const std::string& text : Texts(name)) {
        const std::optional<int> number = WholeNumber<int>(text);
        if (!number) throw WrongForm(name, text, "a whole number");
        numbers.push_back(*number);
    }
    return numbers;
}

// Numbers() converts the whole list before the first is taken, so "3" followed by "x" throws
// instead of giving 3.
std::optional<int> Arguments::Number(const std::string& name) const { return First(Numbers(name)); }

std::optional<DateType32> Arguments::Date(const std::string& name) const {
    const auto text = Text(name);
    if (!text) return std::nullopt;
    const auto date = IsInFull(*text) ? StringToDate(*text, DateFormat::Iso) : std::nullopt;
    if (!date) throw WrongForm(name, *text, "a date of the form YYYY-MM-DD");
    return date;
}

}  // namespace velhost
