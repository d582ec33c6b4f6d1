#pragma once

#include <cstdint>

/// Identifies an element within its list. Zero is no element.
using RecordNumber = std::int32_t;

/// Identifies a transaction, or one line of a transaction, within the company file. Zero is none.
using TransPtrType = std::uint32_t;
