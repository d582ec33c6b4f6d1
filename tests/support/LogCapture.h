#pragma once

#include <standin/base/LogSink.h>

#include <vector>

/// Collects the host's log for as long as it lives. An assertion that failed, or a resource that was
/// missing, fails the test unless the test has taken it with TakeFaults.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    const std::vector<standin::LogLine>& Lines() const { return m_lines; }
    std::vector<std::string> Texts() const;
    void Clear() { m_lines.clear(); }

    std::vector<std::string> TakeFaults();

private:
    std::vector<standin::LogLine> m_lines;
    std::vector<std::string> m_faults;
    standin::LogSink m_previous;
};
