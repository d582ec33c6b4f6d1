/*
 * Merges the reports that GoogleTest writes for single tests by cutting and joining their text,
 * without parsing it as XML or JSON. For each test the caller takes NextFlag, runs the test with
 * it, then calls Add, which reads that part from the temporary folder, sums its totals and keeps
 * its suites as text. A part that cannot be cut becomes a failure written here. Write puts the
 * summed totals before the kept suites. The number of suites kept names the next part, so NextFlag
 * and Add must alternate.
 */
#include "support/RunReport.h"

#include <cstdio>
#include <fstream>
#include <regex>

namespace {

/// The totals of a report are in its first lines, before its first suite; its suites follow, each whole.
struct Parts {
    std::string head;
    std::string suites;
};

// Cuts at line breaks: the head keeps the break that ends its last line, while the suites lose
// theirs, so that Write can put a comma or a break after each. Gives none for an empty or
// truncated text, and for a report with no suites, where the closing mark begins at the very break
// that ends the opening line (end == start).
std::optional<Parts> Split(const std::string& report, bool json) {
    const std::size_t head = json ? report.find("\n  \"testsuites\": [\n") : report.find("\n<testsuites ");
    const std::size_t start = head == std::string::npos ? head : report.find('\n', head + 1);
    const std::size_t end = report.rfind(json ? "\n  ]\n}" : "\n</testsuites>");
    if (start == std::string::npos || end == std::string::npos || end <= start) return {};
    return Parts{report.substr(0, start + 1), report.substr(start + 1, end - start - 1)};
}

/// The value of one total, as XML ("tests=\"3\"") or JSON ("  \"tests\": 3,") writes it.
std::string Total(const std::string& head, const std::string& name, bool json) {
    // The quote before a JSON value is optional, so this takes 3 from "tests": 3, and 0.012s from
    // "time": "0.012s". A total that is absent gives an empty text, which Add counts as 0.
    const std::regex pattern(json ? "\n  \"" + name + "\": \"?([^\",]*)" : " " + name + "=\"([^\"]*)\"");
    std::smatch found;
    return std::regex_search(head, found, pattern) ? found[1].str() : "";
}

std::string Seconds(double seconds, bool json) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%s", seconds, json ? "s" : "");
    return text;
}

}  // namespace

std::optional<RunReport> RunReport::AskedFor(const std::string& output) {
    const std::size_t colon = output.find(':');
    const std::string format = output.substr(0, colon);
    if (format != "xml" && format != "json") return {};
    // "json" alone gives test_detail.json, and "xml:out/all.xml" gives out/all.xml.
    const std::string file = colon == std::string::npos ? "test_detail." + format : output.substr(colon + 1);
    if (file.ends_with('/')) return {};
    return RunReport(format, file);
}

std::string RunReport::PartPath() const {
    // Stays the same from NextFlag until Add has stored its suites, as Add stores one entry
    // whether or not there was a report: 0.xml, then 1.xml.
    return m_parts->Path(std::to_string(m_suites.size()) + "." + m_format);
}

std::string RunReport::NextFlag() const { return "--gtest_output=" + m_format + ":" + PartPath(); }

void RunReport::Add(const std::string& test, int exitCode) {
    std::ifstream file(PartPath());
    const std::string report{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::optional<Parts> parts = Split(report, IsJson());
    // A part that does not exist reads as an empty text and so comes here too. The exit code
    // matters only on this way.
    if (!parts) return AddFailure(test, exitCode);

    if (m_timestamp.empty()) m_timestamp = Total(parts->head, "timestamp", IsJson());
    m_totals.tests += std::atoi(Total(parts->head, "tests", IsJson()).c_str());
    m_totals.failures += std::atoi(Total(parts->head, "failures", IsJson()).c_str());
    m_totals.disabled += std::atoi(Total(parts->head, "disabled", IsJson()).c_str());
    m_totals.errors += std::atoi(Total(parts->head, "errors", IsJson()).c_str());
    // atof stops at the "s" that JSON has after the number.
    m_totals.seconds += std::atof(Total(parts->head, "time", IsJson()).c_str());
    m_suites.push_back(parts->suites);
}

void RunReport::AddFailure(const std::string& test, int exitCode) {
    const std::size_t dot = test.find('.');
    const std::string suite = test.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0, and suite and name are both the whole text.
    const std::string name = test.substr(dot + 1);
    // An exit code of 139 reads as signal 11.
    const std::string why = exitCode > 128 ? "ended by signal " + std::to_string(exitCode - 128)
                                           : "ended with code " + std::to_string(exitCode) + " and no report";
    ++m_totals.tests;
    ++m_totals.failures;
    if (IsJson()) {
        m_suites.push_back(
            "    {\n      \"name\": \"" + suite +
            "\",\n      \"tests\": 1,\n      \"failures\": 1,\n      \"disabled\": 0,\n"
            "      \"errors\": 0,\n      \"time\": \"0s\",\n      \"testsuite\": [\n        {\n"
            "          \"name\": \"" +
            name +
            "\",\n          \"status\": \"RUN\",\n          \"result\": \"COMPLETED\",\n"
            "          \"time\": \"0s\",\n          \"classname\": \"" +
            suite + "\",\n          \"failures\": [\n            {\n              \"failure\": \"" + why +
            "\",\n              \"type\": \"\"\n            }\n          ]\n        }\n"
            "      ]\n    }");
    } else {
        m_suites.push_back(
            "  <testsuite name=\"" + suite +
            "\" tests=\"1\" failures=\"1\" disabled=\"0\" skipped=\"0\" errors=\"0\" time=\"0\">\n"
            "    <testcase name=\"" +
            name + "\" status=\"run\" result=\"completed\" time=\"0\" classname=\"" + suite +
            "\">\n      <failure message=\"" + why +
            "\" type=\"\"></failure>\n    </testcase>\n"
            "  </testsuite>");
    }
}

bool RunReport::Write() const {
    std::ofstream file(m_file, std::ios::trunc);
    const std::string seconds = Seconds(m_totals.seconds, IsJson());
    if (IsJson()) {
        file << "{\n  \"tests\": " << m_totals.tests << ",\n  \"failures\": " << m_totals.failures
             << ",\n  \"disabled\": " << m_totals.disabled << ",\n  \"errors\": " << m_totals.errors
             << ",\n  \"timestamp\": \"" << m_timestamp << "\",\n  \"time\": \"" << seconds
             << "\",\n  \"name\": \"AllTests\",\n  \"testsuites\": [\n";
        // JSON allows no comma after the last suite.
        for (std::size_t suite = 0; suite < m_suites.size(); ++suite)
            file << m_suites[suite] << (suite + 1 < m_suites.size() ? ",\n" : "\n");
        file << "  ]\n}\n";
    } else {
        file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites tests=\"" << m_totals.tests
             << "\" failures=\"" << m_totals.failures << "\" disabled=\"" << m_totals.disabled
             << "\" errors=\"" << m_totals.errors << "\" time=\"" << seconds << "\" timestamp=\""
             << m_timestamp << "\" name=\"AllTests\">\n";
        for (const std::string& suite : m_suites) file << suite << '\n';
        file << "</testsuites>\n";
    }
    // Closing writes out what is still buffered, so fail() after it reports a failure there as
    // well as one of opening or writing.
    file.close();
    return !file.fail();
}
