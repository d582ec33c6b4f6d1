#pragma once

// The gateway's transaction processor, in three versions. A later version carries only its own entries.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
