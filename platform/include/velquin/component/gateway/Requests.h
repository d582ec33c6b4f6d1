#pragma once

// What the host asks of the gateway: payments and their parts, filings, enrolments, credentials, and the
// requests for a status or for the answers since a token.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
