#pragma once

// What goes to an agency as one transaction, and what comes back: responses, acknowledgements and errors.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
