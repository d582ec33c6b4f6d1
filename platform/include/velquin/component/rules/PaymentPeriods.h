#pragma once

// The question for the period and due date of a liability, and its two forms of answer.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
