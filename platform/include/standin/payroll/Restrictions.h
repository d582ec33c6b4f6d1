#pragma once

namespace standin {

/// As the host does once support staff have given the support password.
void SuspendRestrictions();

}  // namespace standin
