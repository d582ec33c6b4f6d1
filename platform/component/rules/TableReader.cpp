#include "component/rules/TableReader.h"

#include <velquin/base/Strings.h>

#include <limits>

namespace standin::rules {

std::string TableReader::Text(std::string_view key) {
    std::string text;
    if (const toml::node* node = Take(key)) Convert(key, *node, text);
    return text;
}

bool TableReader::Flag(std::string_view key, bool otherwise) {
    if (const toml::node* node = Take(key)) Convert(key, *node, otherwise);
    return otherwise;
}

int TableReader::Number(std::string_view key, int otherwise) {
    std::int32_t number = otherwise;
    if (const toml::node* node = Take(key)) Convert(key, *node, number);
    return number;
}

std::int64_t TableReader::Number64(std::string_view key) {
    std::int64_t number = 0;
    if (const toml::node* node = Take(key)) Convert(key, *node, number);
    return number;
}

double TableReader::Real(std::string_view key) {
    const toml::node* node = Take(key);
    if (!node) return 0;
    // An integer is a number too.
    const std::optional<double> number = node->value<double>();
    if (!number) Fail(key, "is no number");
    return *number;
}

TextList TableReader::Texts(std::string_view key) {
    TextList texts;
    if (const toml::node* node = Take(key)) Convert(key, *node, texts);
    return texts;
}

std::vector<std::string> TableReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_table) keys.emplace_back(key.str());
    return keys;
}

const toml::node* TableReader::Take(std::string_view key) {
    const toml::node* node = m_table.get(key);
    if (node) m_read.emplace(key);
    return node;
}

const toml::table& TableReader::TableAt(std::string_view key) {
    static const toml::table kNone;
    const toml::node* node = Take(key);
    if (!node) return kNone;
    const toml::table* table = node->as_table();
    if (!table) Fail(key, "is no table");
    return *table;
}

void TableReader::CheckAllRead() const {
    for (const auto& [key, value] : m_table)
        if (!m_read.contains(key.str())) Fail(key.str(), "is read by nothing");
}

std::string TableReader::Name(std::string_view key) const {
    return m_path.empty() ? std::string(key) : m_path + "." + std::string(key);
}

void TableReader::Fail(std::string_view key, std::string_view why) const {
    throw std::logic_error("The sample rules' " + Name(key) + " " + std::string(why));
}

void TableReader::Convert(std::string_view key, const toml::node& node, std::string& field) const {
    field = Util::Utf8ToAnsi(Exact<std::string>(key, node, "text"));
}

void TableReader::Convert(std::string_view key, const toml::node& node, bool& field) const {
    field = Exact<bool>(key, node, "flag");
}

void TableReader::Convert(std::string_view key, const toml::node& node, std::int32_t& field) const {
    const std::int64_t number = Exact<std::int64_t>(key, node, "integer");
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        Fail(key, "is out of range");
    field = static_cast<std::int32_t>(number);
}

void TableReader::Convert(std::string_view key, const toml::node& node, std::int64_t& field) const {
    field = Exact<std::int64_t>(key, node, "integer");
}

void TableReader::Convert(std::string_view key, const toml::node& node, ComDate& field) const {
    const toml::date date = Exact<toml::date>(key, node, "date");
    field = ComDate(CreateDate(date.day, date.month, date.year));
}

void TableReader::Convert(std::string_view key, const toml::node& node, TextList& field) const {
    const toml::array* texts = node.as_array();
    if (!texts) Fail(key, "is no array of texts");
    field.clear();
    for (const toml::node& each : *texts) {
        const std::optional<std::string> text = each.value_exact<std::string>();
        if (!text) Fail(key, "is no array of texts");
        field.push_back(Util::Utf8ToAnsi(*text));
    }
}

}  // namespace standin::rules
