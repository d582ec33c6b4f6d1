#pragma once

/// Marks what the host may call. Everything else in the library is hidden.
#define TAMSEL_API __attribute__((visibility("default")))
