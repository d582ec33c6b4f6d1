#pragma once

// What the source of a rules adapter needs.

#include "fileandpay/AdapterForm.h"

constexpr const char* kSource = "fileandpayrules";
