#pragma once

/// Marks what the host may call. Everything else in the library is hidden.
#define TAMSEL_API __attribute__((visibility("default")))

/// Marks a member of an exported class that is defined in its header, so that it is exported all the same.
#ifdef tamsel_EXPORTS
#define TAMSEL_INLINE_API [[gnu::used]]
#else
#define TAMSEL_INLINE_API
#endif
