#include "base/ProcessWide.h"
#include "windows/NativePath.h"

#include <standin/base/LogSink.h>
#include <velquin/base/Clock.h>
#include <velquin/base/CodePage.h>
#include <velquin/base/Memory.h>

#include <unistd.h>

#include <cerrno>
#include <sstream>

namespace {

struct Logger {
    standin::LogSink sink;
};

void Write(const standin::LogLine& line) {
    if (const auto& sink = standin::ProcessWide<Logger>().sink) sink(line);
}

}  // namespace

void Util::Ops::MessageFunctor::operator()(const char* format, ...) const {
    std::va_list arguments;
    va_start(arguments, format);
    char* text = FormatStringV(format, arguments);
    va_end(arguments);
    const standin::LogLine line{m_level, m_event, m_context, text ? text : format};
    GetMemoryManager().Release(text);
    Write(line);
}

void Util::Ops::ReportFailedAssertion(const char* expression, SourceContext context) {
    Write({LogLevel::Error, LogEvent::General, context, expression, true});
}

standin::LogSink standin::SetLogSink(LogSink sink) {
    return std::exchange(ProcessWide<Logger>().sink, std::move(sink));
}

// One line is one entry: a line break or a terminal's command in a name from the company file shows as an
// escape.
standin::LogSink standin::LogFileSink(std::string path) {
    return [path = std::move(path)](const LogLine& line) {
        std::ostringstream entry;
        entry << DateAndTimeToString(GetVelRealSystemTime(), YearFormat::Long).View() << " level "
              << static_cast<int>(line.level) << " event " << static_cast<int>(line.event) << ' '
              << line.context.source << ':' << line.context.where.line() << " ["
              << line.context.where.function_name() << "] " << (line.isAssertion ? "Assertion failed: " : "")
              << Util::EscapeControls(Util::AnsiToUtf8(line.text)) << '\n';
        // Added to, never through a link; a log that cannot be written loses the line and nothing else.
        const int file = standin::OpenToAppend(path);
        if (file < 0) return;
        const std::string text = entry.str();
        for (std::string_view rest = text; !rest.empty();) {
            const ssize_t written = write(file, rest.data(), rest.size());
            if (written <= 0 && errno != EINTR) break;
            if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
        }
        close(file);
    };
}
