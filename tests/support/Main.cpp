// The tests' entry point. A test may install classes, modules and singletons that last until its process
// ends, so every test has a process of its own: CTest starts the program once for each test, and a program
// that is run by hand over more than one test starts itself again for each of them, one after the other. A
// report asked for with --gtest_output then holds them all.

#include "support/RunReport.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kFilterFlag = "--gtest_filter=";
constexpr std::string_view kOutputFlag = "--gtest_output";

/// True when the filter names one test and no pattern: then the test runs here.
bool NamesOneTest(const std::string& filter) { return filter.find_first_of("*?:-") == std::string::npos; }

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts this program again with `words` after its name; its output goes to `output`, or to ours.
/// Answers its exit code, or 128 and the signal's number when a signal ended it.
int RunThisProgram(std::vector<std::string> words, std::optional<int> output = {}) {
    words.insert(words.begin(), std::filesystem::read_symlink("/proc/self/exe").string());
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    if (output) posix_spawn_file_actions_adddup2(&streams, *output, STDOUT_FILENO);
    const std::vector<char*> argv = Pointers(words);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv.front(), &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) return 127;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The whole names of the tests that `flags` select, as the program itself lists them.
std::vector<std::string> SelectedTests(std::vector<std::string> flags) {
    flags.emplace_back("--gtest_list_tests");
    flags.push_back(std::string(kOutputFlag) + "=");
    std::FILE* listing = std::tmpfile();
    if (listing == nullptr || RunThisProgram(flags, fileno(listing)) != 0) return {};
    std::rewind(listing);
    std::vector<std::string> names;
    std::string suite;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), listing)) {
        const std::string line = buffer.data();
        const std::string word = line.substr(line.find_first_not_of(' '));
        const std::string name = word.substr(0, word.find_first_of(" \n"));
        if (line.front() != ' ')
            suite = name;
        else
            names.push_back(suite + name);
    }
    std::fclose(listing);
    return names;
}

int RunEachAlone(const std::vector<std::string>& flags, const std::vector<std::string>& tests,
                 std::optional<RunReport> report) {
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        std::vector<std::string> words = flags;
        words.push_back(std::string(kFilterFlag) + test);
        if (report) words.push_back(report->NextFlag());
        const int code = RunThisProgram(words);
        if (report) report->Add(test, code);
        if (code != 0)
            failed.push_back(test +
                             (code > 128 ? " (ended by signal " + std::to_string(code - 128) + ")" : ""));
    }
    if (report && !report->Write()) {
        std::cout << "[  FAILED  ] The report of the tests could not be written.\n";
        failed.emplace_back("(the report)");
    }
    std::cout << "[==========] " << tests.size() << " tests ran, each in a process of its own.\n"
              << "[  PASSED  ] " << tests.size() - failed.size() << " tests.\n";
    if (failed.empty()) return 0;
    std::cout << "[  FAILED  ] " << failed.size() << " tests, listed below:\n";
    for (const std::string& test : failed) std::cout << "[  FAILED  ] " << test << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> flags(argv + 1, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    const std::string filter = GTEST_FLAG_GET(filter);
    if (GTEST_FLAG_GET(list_tests) || NamesOneTest(filter)) return RUN_ALL_TESTS();

    // A report into one file is merged from one of each test; into a folder, each test writes its own there.
    const std::string output = GTEST_FLAG_GET(output);
    std::optional<RunReport> report = RunReport::AskedFor(output);
    std::erase_if(flags, [](const std::string& flag) {
        return flag.starts_with(kFilterFlag) || flag.starts_with(kOutputFlag);
    });
    if (!report && !output.empty()) flags.push_back(std::string(kOutputFlag) + "=" + output);
    flags.push_back(std::string(kFilterFlag) + filter);
    const std::vector<std::string> tests = SelectedTests(flags);
    flags.pop_back();
    if (tests.size() <= 1) return RUN_ALL_TESTS();
    return RunEachAlone(flags, tests, std::move(report));
}
