#pragma once

#include <cstdint>

/// ShellExecuteA has failed when it answers this or less.
inline constexpr std::int32_t kLastShellError = 32;

/// Does to a file what the verb says, such as "open", with the program that is registered for its kind.
std::int32_t ShellExecuteA(const char* verb, const char* file);
