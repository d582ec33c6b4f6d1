/*
 * Runs a program with its standard streams tied to files in a temporary folder, then hands back
 * its exit code and what it wrote. Because files take the output, a program that writes a lot
 * never blocks on a full pipe while nobody reads. The process id is nonzero only while there is a
 * child to wait for, and Kill and the destructor rely on that.
 */
#include "support/Process.h"

#include "support/ProjectPaths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace {

// Leaves out each inherited variable that a setting names, then appends the settings. With
// "PATH=/x" given, an inherited "PATH=/usr/bin" is dropped, so the name does not appear twice.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
    const auto nameOf = [](const std::string& setting) { return setting.substr(0, setting.find('=')); };
    std::vector<std::string> environment;
    for (char** inherited = environ; *inherited; ++inherited)
        if (std::ranges::none_of(
                settings, [&](const std::string& setting) { return nameOf(setting) == nameOf(*inherited); }))
            environment.emplace_back(*inherited);
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

// Ends with the null that the spawn call needs. The pointers lead into the words, which must stay
// alive and unchanged while they are used.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(std::vector<std::string> words, const std::string& input,
                 const std::vector<std::string>& environment) {
    // The input must be in place before the start, as the child opens this file for reading.
    m_streams.Write("in", input);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, m_streams.Path("in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, m_streams.Path("out").c_str(),
                                     O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, m_streams.Path("err").c_str(),
                                     O_WRONLY | O_CREAT, 0600);

    std::vector<std::string> settings = EnvironmentWith(environment);
    const std::vector<char*> argv = Pointers(words);
    const std::vector<char*> envp = Pointers(settings);
    const int error = posix_spawnp(&m_id, argv.front(), &streams, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot start " + words.front());
}

Process::~Process() {
    if (m_id == 0) return;
    Kill();
    Wait();
}

// The check matters: kill with an id of 0 would signal this process's whole group, the test
// included.
void Process::Kill() const {
    if (m_id != 0) kill(m_id, SIGKILL);
}

// Killed by SIGKILL, which is 9, the program gives 137. Clearing the id afterwards keeps Kill and
// the destructor from signalling a process that has since been given the same number.
ProcessResult Process::Wait() {
    int status = 0;
    waitpid(m_id, &status, 0);
    m_id = 0;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), m_streams.Read("out"),
            m_streams.Read("err")};
}

std::vector<std::string> GatewayCredentials() {
    std::vector<std::string> settings;
    for (const auto& [name, value] : kGatewayCredentials) settings.push_back(std::string(name) + "=" + value);
    return settings;
}

ProcessResult RunVelhost(const TempFolder& home, std::vector<std::string> arguments, const std::string& input,
                         const std::vector<std::string>& environment) {
    arguments.insert(arguments.begin(), {VelhostPath(), "--home", home.Path()});
    return Process(std::move(arguments), input, environment).Wait();
}
