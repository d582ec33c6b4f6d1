#pragma once

#include <cstdint>
#include <span>
#include <variant>

// The embedded-SQL client. It works on the connection of the open company file, inside a
// DBMgr::DMTransaction, and every call leaves its outcome in the communication area's SQLCODE.

/// The communication area.
struct SQLCA {
    /// Zero for success, negative for a failure, or kSqlNotFound.
    std::int32_t sqlcode = 0;
};

/// The SQLCODE of a SELECT without a row, and of a fetch after the last one.
inline constexpr std::int32_t kSqlNotFound = 100;
/// What an indicator holds when its value is NULL.
inline constexpr std::int16_t kSqlNull = -1;

/// Describes a variable that receives a column. Text is terminated, and cut to fit; an amount reads as
/// text with five places. A NULL leaves the value as it is, and is a failure without an indicator.
struct HostVariable {
    std::variant<std::int32_t*, std::span<char>> value;
    std::int16_t* indicator = nullptr;
};

/// Asserts that the client library in the process is not older than the one it was built for.
void db_verify_version_17();

/// Runs statements that end in semicolons, up to the first that fails. A table that they create is private
/// to the connection and never reaches the file.
void dbpp_execute_imm(SQLCA* area, const char* statements);

/// Runs one statement whose one host variable is `input`. The first column of its first row, if it has a
/// row, goes to `output`.
void dbpp_prepare_exec_drop(SQLCA* area, const char* statement, std::int32_t input,
                            const HostVariable* output = nullptr);

/// Declares a cursor over a SELECT of one column.
void dbpp_prepare_describe_16(SQLCA* area, const char* cursor, const char* select);
void dbpp_open(SQLCA* area, const char* cursor);
void dbpp_fetch(SQLCA* area, const char* cursor, const HostVariable& output);
void dbpp_close(SQLCA* area, const char* cursor);

void dbpp_commit(SQLCA* area);

/// Why the last call failed, cut to fit the buffer.
char* sqlerror_message(const SQLCA* area, std::span<char> buffer);
