#pragma once

#include <velquin/base/Date.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velhost {

/// What was typed for a command's parameters, by their names. A value of the wrong form throws UsageError.
class Arguments {
public:
    void Set(const std::string& name, std::vector<std::string> values) { m_values[name] = std::move(values); }

    bool Has(const std::string& name) const { return !Texts(name).empty(); }
    std::vector<std::string> Texts(const std::string& name) const;
    std::optional<std::string> Text(const std::string& name) const;
    std::vector<int> Numbers(const std::string& name) const;
    std::optional<int> Number(const std::string& name) const;
    std::optional<DateType32> Date(const std::string& name) const;

private:
    std::map<std::string, std::vector<std::string>> m_values;
};

}  // namespace velhost
