#pragma once

// The tax forms that the agencies expect.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
