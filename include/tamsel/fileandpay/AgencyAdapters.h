#pragma once

// Every adapter of the rules is expanded from the catalogue of interfaces in one header.

#include <tamsel/fileandpay/RulesAdapters.h>
