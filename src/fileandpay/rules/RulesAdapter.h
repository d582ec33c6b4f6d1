#pragma once

// What the source of a rules adapter needs.

#include "fileandpay/AdapterForm.h"

using FileAndPay::In;
using FileAndPay::Out;

constexpr const char* kSource = "fileandpayrules";
