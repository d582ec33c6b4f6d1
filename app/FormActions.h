#pragma once

#include <standin/forms/FormDriver.h>

#include <span>

namespace velhost {

/// Something that a person does to a form, as typed at the prompt.
struct FormAction {
    const char* name;
    /// As the help shows them: in capitals when they must be given, in brackets when they may be left out.
    const char* operands;
    const char* help;
    /// Gets the rest of the line, and answers whether the form may look different now. Throws UsageError
    /// and standin::Impossible.
    bool (*run)(const standin::FormDriver& form, const std::string& operands);
};

std::span<const FormAction> AllFormActions();

/// The first word of a line, and the rest of it without the blanks around it.
std::pair<std::string, std::string> SplitFirstWord(const std::string& line);

}  // namespace velhost
