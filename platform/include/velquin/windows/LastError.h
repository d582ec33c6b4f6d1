#pragma once

#include <velquin/base/TString.h>

#include <cstdint>

inline constexpr std::uint32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::uint32_t ERROR_INVALID_PARAMETER = 87;

/// Why the last system call of this thread that failed did so.
std::uint32_t GetLastError();
void SetLastError(std::uint32_t error);

/// What the system says about an error, as in "The system cannot find the file specified."
Util::TString FormatMessageA(std::uint32_t error);
