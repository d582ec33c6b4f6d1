#pragma once

// Reading the platform's TOML resources: texts are UTF-8 there and Windows-1252 here.

#include <velquin/base/Strings.h>

#include <toml++/toml.h>

#include <vector>

namespace standin {

/// Empty when the entry has no such text.
inline std::string TextAt(const toml::table& entry, const char* key) {
    return Util::Utf8ToAnsi(entry[key].value_or(""));
}

/// What `read` makes of each table of the array at `key`; nothing when there is none.
template <class Read>
auto EachAt(const toml::table& entry, const char* key, Read read) {
    std::vector<decltype(read(entry))> all;
    if (const toml::array* entries = entry[key].as_array())
        for (const toml::node& each : *entries) all.push_back(read(each.ref<toml::table>()));
    return all;
}

}  // namespace standin
