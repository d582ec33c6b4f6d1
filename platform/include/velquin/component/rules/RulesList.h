#pragma once

// The list of texts in which the rules take and give identifiers.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
