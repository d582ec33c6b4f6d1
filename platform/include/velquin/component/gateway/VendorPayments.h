#pragma once

// The component's vendor payment service: the sender, the payments with their payees and splits, the fees
// it reports, and its processor. Its records have each property's setter entry ahead of its getter.
// They are declared with every other interface, from the catalogue (Interfaces.def).

#include <velquin/component/Interfaces.h>
