/*
 * Runs velhost with a library preloaded that watches its writes to the given files, and tells that
 * library through environment variables whether to count the calls or to make one go wrong. A test
 * can count the calls of a good run first and then run once for each call number.
 */
#include "support/WriteFaults.h"

#include "support/ProjectPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// In the order of WriteFault::Kind, whose value is the index: Fail is "eio". A new kind needs its
// name at the same place.
constexpr const char* kKindNames[] = {"kill", "eio", "full"};

std::string KindName(WriteFault::Kind kind) { return kKindNames[static_cast<int>(kind)]; }

std::string Joined(const std::vector<std::string>& files) {
    std::string joined;
    // Two files give "a:b", with no colon at either end.
    for (const std::string& file : files) joined += (joined.empty() ? "" : ":") + file;
    return joined;
}

/// The sanitizers' runtime is loaded after the library, which it would otherwise refuse.
std::string SanitizerOptions() {
    const char* options = std::getenv("ASAN_OPTIONS");
    // Options that are already set are kept, and this one goes after them.
    return std::string("ASAN_OPTIONS=") + (options ? std::string(options) + ":" : "") +
           "verify_asan_link_order=0";
}

std::vector<std::string> Environment(const std::vector<std::string>& files, const std::string& rest) {
    return {"LD_PRELOAD=" + WriteFaultsPath(), SanitizerOptions(), "WRITE_FAULTS_FILES=" + Joined(files),
            rest};
}

}  // namespace

std::string Describe(const WriteFault& fault) {
    return KindName(fault.kind) + " at call " + std::to_string(fault.call);
}

ProcessResult RunVelhostWithFault(const TempFolder& home, const std::vector<std::string>& files,
                                  const WriteFault& fault, std::vector<std::string> arguments) {
    std::vector<std::string> environment = Environment(files, "WRITE_FAULTS_ACTION=" + KindName(fault.kind));
    environment.push_back("WRITE_FAULTS_AT=" + std::to_string(fault.call));
    return RunVelhost(home, std::move(arguments), {}, environment);
}

long CountVelhostWrites(const TempFolder& home, const std::vector<std::string>& files,
                        std::vector<std::string> arguments) {
    // A folder apart from home, so that the count does not turn up among the files of the run.
    const TempFolder counted;
    const ProcessResult run = RunVelhost(home, std::move(arguments), {},
                                         Environment(files, "WRITE_FAULTS_COUNT=" + counted.Path("count")));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // If no count was written, the text read is empty and the result is 0.
    return std::atol(counted.Read("count").c_str());
}
