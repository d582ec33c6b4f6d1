#pragma once

#include <string_view>

namespace standin {

/// Adds forms, lists and menus to the modules' own. docs/LAYOUTS.md gives the form of the text.
void AddLayouts(std::string_view toml);

}  // namespace standin
