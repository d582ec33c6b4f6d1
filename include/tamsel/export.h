#pragma once

// The library is built with hidden visibility, and its inline functions hidden too: a host compiles those
// itself. So only what these macros mark is in its table of exports.

/// Marks what the host may call. Everything else in the library is hidden.
#define TAMSEL_API __attribute__((visibility("default")))

/// Marks an inner class of an exported class that stays inside the library.
#define TAMSEL_LOCAL __attribute__((visibility("hidden")))

/// Marks a member of an exported class that is defined in its header, so that it is exported all the same.
#ifdef tamsel_EXPORTS
#define TAMSEL_INLINE_API [[gnu::used, gnu::visibility("default")]]
#else
#define TAMSEL_INLINE_API
#endif
