/*
 * Puts a sink in front of the host's log that keeps every line and sets faults aside as they
 * arrive, so Clear drops the lines but not the faults.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

LogCapture::LogCapture() {
    m_previous = standin::SetLogSink([this](const standin::LogLine& line) {
        m_lines.push_back(line);
        if (line.isAssertion || line.text.starts_with("Missing resource")) m_faults.push_back(line.text);
    });
}

LogCapture::~LogCapture() {
    // The sink holds this object's address, so the previous one goes back first.
    standin::SetLogSink(m_previous);
    for (const std::string& fault : m_faults) ADD_FAILURE() << "The log holds a fault: " << fault;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (const standin::LogLine& line : m_lines) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> LogCapture::TakeFaults() { return std::exchange(m_faults, {}); }
