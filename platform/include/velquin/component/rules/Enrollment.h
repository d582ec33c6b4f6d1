#pragma once

// Enrolment with an agency, and the form on which a user enters the credentials.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
