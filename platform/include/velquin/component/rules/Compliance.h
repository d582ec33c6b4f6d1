#pragma once

// The settings that a jurisdiction demands of an employee's record, and their validation.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
