#pragma once

#include <string>
#include <string_view>

namespace velhost {

/// A message's simple HTML as plain text, in the same code page. What is not one of its few tags or
/// entities stays as it is.
std::string WithoutMarkup(std::string_view text);

}  // namespace velhost
