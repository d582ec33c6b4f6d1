#pragma once

#include <cstdint>
#if __has_include(<source_location>)
#include <source_location>
#endif

namespace Util {

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
/// Where a call comes from, for a standard library that lacks std::source_location. Both g++ and clang
/// give the call's own file, line and function to these default arguments.
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            std::uint_least32_t line = __builtin_LINE()) noexcept {
        SourceLocation where;
        where.m_file = file;
        where.m_function = function;
        where.m_line = line;
        return where;
    }

    constexpr SourceLocation() noexcept = default;

    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr const char* function_name() const noexcept { return m_function; }
    constexpr std::uint_least32_t line() const noexcept { return m_line; }
    constexpr std::uint_least32_t column() const noexcept { return 0; }

private:
    const char* m_file = "";
    const char* m_function = "";
    std::uint_least32_t m_line = 0;
};
#endif

}  // namespace Util
