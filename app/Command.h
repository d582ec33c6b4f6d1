#pragma once

#include "app/Arguments.h"
#include "app/Errors.h"
#include "app/Host.h"

#include <functional>

namespace velhost {

struct Parameter {
    enum class Kind { Flag, Optional, Required, OneOrMore };

    /// With leading dashes for an option, in capitals for a positional value.
    std::string name;
    Kind kind;
    std::string help;
};

/// One of velhost's commands. It throws Failure or UsageError when it cannot do its work.
struct Command {
    std::string name;
    std::string help;
    std::vector<Parameter> parameters;
    std::function<void(Host&, const Arguments&)> run;
};

}  // namespace velhost
