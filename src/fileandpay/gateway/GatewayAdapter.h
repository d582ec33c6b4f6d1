#pragma once

// What the source of a gateway adapter needs. Each source names its family's `kSource` for the log.

#include "fileandpay/AdapterForm.h"
