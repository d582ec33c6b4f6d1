#pragma once

#include <velquin/base/SourceLocation.h>
#include <velquin/base/Status.h>

namespace Util {

enum class LogLevel { Trace = 0, Info = 1, Notice = 2, Warning = 4, Error = 5, Fatal = 6 };
enum class LogEvent { General = 5, Diagnostic = 6, Dump = 7 };

/// Where a log line, an assertion or a message comes from. A source name converts to it, and the line
/// and the function are then those of the call.
struct SourceContext {
    constexpr SourceContext(const char* source, Util::SourceLocation where = Util::SourceLocation::current())
        : source(source), where(where) {}

    const char* source;
    Util::SourceLocation where;
};

namespace Ops {

/// Writes lines to the host's log.
class MessageFunctor {
public:
    MessageFunctor(LogLevel level, LogEvent event, SourceContext context)
        : m_level(level), m_event(event), m_context(context) {}

    [[gnu::format(printf, 2, 3)]] void operator()(const char* format, ...) const;

private:
    LogLevel m_level;
    LogEvent m_event;
    SourceContext m_context;
};

void ReportFailedAssertion(const char* expression, SourceContext context);

/// An assertion: reports `expression` unless it holds, and answers whether to carry on.
inline bool Verify(bool holds, const char* expression, SourceContext context) {
    if (!holds) ReportFailedAssertion(expression, context);
    return holds;
}

}  // namespace Ops

/// What a file's log lines have in common:
///
///     constexpr Util::LogChannel kLog{"velplock", Util::LogLevel::Error, Util::LogEvent::General};
///     Util::Log(kLog)("Held by %s", name.c_str());
struct LogChannel {
    const char* source;
    LogLevel level;
    LogEvent event;
};

inline Ops::MessageFunctor Log(const LogChannel& channel,
                               Util::SourceLocation where = Util::SourceLocation::current()) {
    return {channel.level, channel.event, {channel.source, where}};
}

class LocalOps {
public:
    explicit LocalOps(SourceContext context) : m_context(context) {}

    /// Logs a status that failed.
    void ReportStatus(const Status& status) const {
        if (status.Failed())
            Ops::MessageFunctor(LogLevel::Error, LogEvent::General, m_context)("%s", status.Reason().c_str());
    }

private:
    SourceContext m_context;
};

}  // namespace Util
