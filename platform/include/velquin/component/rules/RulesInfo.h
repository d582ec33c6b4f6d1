#pragma once

// The root of the rules: the interfaces of the one object from which every payment rule is reached.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
