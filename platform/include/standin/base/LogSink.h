#pragma once

#include <velquin/base/Log.h>

#include <functional>
#include <string>

namespace standin {

struct LogLine {
    Util::LogLevel level;
    Util::LogEvent event;
    Util::SourceContext context;
    /// For a failed assertion, the text of its expression.
    std::string text;
    bool isAssertion = false;
};

using LogSink = std::function<void(const LogLine&)>;

/// Where log lines go from now on; nowhere when the sink is empty. Answers the sink it replaces.
LogSink SetLogSink(LogSink sink);

/// A sink that appends to a file, which it creates with the first line.
LogSink LogFileSink(std::string path);

}  // namespace standin
