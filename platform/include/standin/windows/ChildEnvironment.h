#pragma once

// What the programs that this process starts (CreateProcessA) inherit of its environment.

#include <string>
#include <vector>

namespace standin {

/// The programs started from now on inherit this process's environment without these variables; this
/// process keeps them. Each call adds to those kept from them.
void KeepFromChildren(const std::vector<std::string>& variables);

}  // namespace standin
