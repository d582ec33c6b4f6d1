#pragma once

// The kinds of tax payment, how often each is due, and how it can be sent.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
