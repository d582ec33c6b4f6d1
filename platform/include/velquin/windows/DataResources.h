#pragma once

#include <velquin/windows/Types.h>

#include <optional>
#include <string_view>

/// The bytes of a module's resource, which last as long as the process. A number is named as in "#32800".
std::optional<std::string_view> FindResourceA(HINSTANCE module, std::string_view name, std::string_view type);
