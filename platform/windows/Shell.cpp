#include <standin/forms/User.h>
#include <velquin/base/Strings.h>
#include <velquin/windows/Files.h>
#include <velquin/windows/LastError.h>
#include <velquin/windows/Shell.h>

// No program is ever started: the name of a file comes from outside, and must not be able to run one.
std::int32_t ShellExecuteA(const char* verb, const char* file) {
    constexpr std::int32_t kNoProgramForVerb = 31;
    if (!PathFileExistsA(file)) return ERROR_FILE_NOT_FOUND;
    if (!Util::EqualIgnoringCase(verb, "open")) return kNoProgramForVerb;
    standin::TellHostWouldOpen(file);
    return kLastShellError + 1;
}
