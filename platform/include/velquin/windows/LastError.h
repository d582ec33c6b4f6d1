#pragma once

#include <cstdint>

inline constexpr std::uint32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::uint32_t ERROR_INVALID_PARAMETER = 87;

/// Why the last system call of this thread that failed did so.
std::uint32_t GetLastError();
void SetLastError(std::uint32_t error);
