#pragma once

#include "support/TempFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The one file into which --gtest_output asks for the report of a run, as XML or JSON. A program that runs
/// each of its tests in a process of its own has each write a report of its own, and merges them into it, as
/// a suite for each test.
class RunReport {
public:
    /// None when the flag's value asks for no report, or for a folder, where each process finds a name of its
    /// own.
    static std::optional<RunReport> AskedFor(const std::string& output);

    /// The flag that has the next test write its own report.
    std::string NextFlag() const;
    /// Takes in the report of the test that the last NextFlag went to, or a failure when it left none: a test
    /// that a signal ended writes nothing.
    void Add(const std::string& test, int exitCode);
    /// Writes them all into the file asked for. False when it cannot.
    bool Write() const;

private:
    struct Totals {
        int tests = 0;
        int failures = 0;
        int disabled = 0;
        int errors = 0;
        double seconds = 0;
    };

    RunReport(std::string format, std::string file) : m_format(std::move(format)), m_file(std::move(file)) {}

    bool IsJson() const { return m_format == "json"; }
    std::string PartPath() const;
    void AddFailure(const std::string& test, int exitCode);

    std::string m_format;
    std::string m_file;
    std::unique_ptr<TempFolder> m_parts = std::make_unique<TempFolder>();
    std::string m_timestamp;
    Totals m_totals;
    std::vector<std::string> m_suites;
};
