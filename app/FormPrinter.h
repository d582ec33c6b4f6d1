#pragma once

#include <standin/forms/FormDriver.h>

namespace velhost {

/// A form as it is drawn now, from top to bottom.
std::vector<std::string> FormLines(const standin::FormDriver& form);
/// Only what there is to read: no title, list or button.
std::vector<std::string> TextLines(const standin::FormDriver& form);

/// As CSV, only the list's titles and cell texts; or the labels and texts of a form without a list.
void PrintForm(const standin::FormDriver& form, bool csv);

}  // namespace velhost
