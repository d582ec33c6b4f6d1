#pragma once

// Reads a table of the sample rules. A record takes each of its properties from the key of the same name,
// converted by the property's type; what no record holds is read from keys of the component's own, which are
// written in lower case. Every read is strict: a value of the wrong type, or a key of the table that nothing
// read, throws std::logic_error with the key's whole name, so that a misspelt key cannot become a default.

#include <standin/component/ComObject.h>
#include <velquin/component/RulesEnums.h>

#include <toml++/toml.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin::rules {

/// The names by which the rules give the values of an enumeration. A property of an enumeration without them
/// cannot be given by the rules.
template <class Enum>
struct EnumNames {};

template <>
struct EnumNames<FileAndPayComplianceItemType::ComplianceItemTypeEnum> {
    using enum FileAndPayComplianceItemType::ComplianceItemTypeEnum;
    static constexpr std::pair<std::string_view, FileAndPayComplianceItemType::ComplianceItemTypeEnum>
        kNames[] = {{"Entry", Entry}, {"Choice", Choice}};
};

template <>
struct EnumNames<FileAndPayComplianceItemDataType::ComplianceItemDataTypeEnum> {
    using enum FileAndPayComplianceItemDataType::ComplianceItemDataTypeEnum;
    static constexpr std::pair<std::string_view, FileAndPayComplianceItemDataType::ComplianceItemDataTypeEnum>
        kNames[] = {{"Text", Text}, {"Number", Number}, {"Date", Date}};
};

class TableReader {
public:
    /// `path` is the table's place among the rules, as "payment-templates.FED-941"; empty for the whole.
    TableReader(const toml::table& table, std::string path) : m_table(table), m_path(std::move(path)) {}

    /// The properties that the component gives, which the rules may not.
    using Given = std::initializer_list<std::string_view>;

    /// Fills each field of the record from the key of its name. A field without a key keeps its value.
    template <class Interface>
    void Fill(Record<Interface>& record, Given given = {}) {
        record.ForEach([&](const char* name, auto& field) {
            if (std::ranges::find(given, name) != given.end()) return;
            if (const toml::node* node = Take(name)) Convert(name, *node, field);
        });
    }
    template <class... Interfaces>
    void Fill(Records<Interfaces...>& records, Given given = {}) {
        (Fill(records.template Of<Interfaces>(), given), ...);
    }
    template <class Interface>
    Record<Interface> Read(Given given = {}) {
        Record<Interface> record;
        Fill(record, given);
        return record;
    }

    // The component's own keys. Each gives `otherwise` when the table lacks the key.
    std::string Text(std::string_view key);
    bool Flag(std::string_view key, bool otherwise = false);
    int Number(std::string_view key, int otherwise = 0);
    std::int64_t Number64(std::string_view key);
    double Real(std::string_view key);
    TextList Texts(std::string_view key);

    /// The value that `names` gives to the text at `key`; a text that it lacks, or none, fails.
    template <class Value, std::size_t count>
    Value OneOf(std::string_view key, const std::pair<std::string_view, Value> (&names)[count]) {
        const toml::node* node = Take(key);
        if (!node) Fail(key, "is missing");
        return Named(key, *node, names);
    }

    /// The keys of the table, in their order.
    std::vector<std::string> Keys() const;

    /// What `read(reader)` makes of the table at `key`, or of an empty one; `read` may make nothing.
    template <class Read>
    auto Nested(std::string_view key, Read read) {
        return ReadTable(TableAt(key), Name(key), read);
    }

    /// What `read(reader, id)` makes of the table under each key `id` of the table at `key`, by id.
    template <class Read>
    auto EachNamed(std::string_view key, Read read) {
        return Nested(key, [&](TableReader& all) {
            std::map<std::string, decltype(read(all, std::string()))> each;
            for (const std::string& id : all.Keys())
                each.emplace(id, all.Nested(id, [&](TableReader& entry) { return read(entry, id); }));
            return each;
        });
    }

    /// What `read(reader)` makes of each table of the array at `key`, in order; nothing when there is none.
    template <class Read>
    auto Each(std::string_view key, Read read) {
        std::vector<decltype(read(std::declval<TableReader&>()))> all;
        const toml::node* node = Take(key);
        if (!node) return all;
        const toml::array* entries = node->as_array();
        if (!entries) Fail(key, "is no array");
        for (std::size_t index = 0; index < entries->size(); ++index) {
            const std::string name = Name(key) + "[" + std::to_string(index) + "]";
            const toml::table* entry = (*entries)[index].as_table();
            if (!entry) throw std::logic_error("The sample rules' " + name + " is no table");
            all.push_back(ReadTable(*entry, name, read));
        }
        return all;
    }

    /// What `read(reader)` makes of `table`. Throws for a key of it that nothing read.
    template <class Read>
    static auto ReadTable(const toml::table& table, std::string path, Read read) {
        TableReader reader(table, std::move(path));
        if constexpr (std::is_void_v<decltype(read(reader))>) {
            read(reader);
            reader.CheckAllRead();
        } else {
            auto value = read(reader);
            reader.CheckAllRead();
            return value;
        }
    }

private:
    /// The node of the key, which is then read; null when there is none.
    const toml::node* Take(std::string_view key);
    const toml::table& TableAt(std::string_view key);
    void CheckAllRead() const;
    std::string Name(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view why) const;

    template <class Value>
    Value Exact(std::string_view key, const toml::node& node, std::string_view kind) const {
        const std::optional<Value> value = node.value_exact<Value>();
        if (!value) Fail(key, std::string("is no ") + std::string(kind));
        return *value;
    }

    template <class Value, std::size_t count>
    Value Named(std::string_view key, const toml::node& node,
                const std::pair<std::string_view, Value> (&names)[count]) const {
        const std::string name = Exact<std::string>(key, node, "text");
        for (const auto& [known, value] : names)
            if (known == name) return value;
        Fail(key, "names no value of its kind: " + name);
    }

    void Convert(std::string_view key, const toml::node& node, std::string& field) const;
    void Convert(std::string_view key, const toml::node& node, bool& field) const;
    void Convert(std::string_view key, const toml::node& node, std::int32_t& field) const;
    void Convert(std::string_view key, const toml::node& node, std::int64_t& field) const;
    void Convert(std::string_view key, const toml::node& node, ComDate& field) const;
    void Convert(std::string_view key, const toml::node& node, TextList& field) const;

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Convert(std::string_view key, const toml::node& node, Enum& field) const {
        if constexpr (requires { EnumNames<Enum>::kNames; }) {
            field = Named(key, node, EnumNames<Enum>::kNames);
        } else {
            Fail(key, "cannot be given by the rules");
        }
    }

    /// An object property: the table at the key is read into the object's record.
    template <class Interface>
    void Convert(std::string_view key, const toml::node& node, _com_ptr_t<Interface>& field) const {
        const toml::table* table = node.as_table();
        if (!table) Fail(key, "is no table");
        field = MakeObject(
            ReadTable(*table, Name(key), [](TableReader& reader) { return reader.Read<Interface>(); }));
    }

    const toml::table& m_table;
    std::string m_path;
    std::set<std::string, std::less<>> m_read;
};

}  // namespace standin::rules
