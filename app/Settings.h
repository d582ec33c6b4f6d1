#pragma once

#include <velquin/base/Date.h>

#include <optional>
#include <string>

namespace velhost {

/// The options that come before the command.
struct Settings {
    std::string home = ".velhost";
    std::optional<DateType32> today;
    std::string user = "Admin";
    bool csv = false;
    bool assumeYes = false;
};

}  // namespace velhost
