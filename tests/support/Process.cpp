#include "support/Process.h"

#include "support/ProjectPaths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

Process::Process(std::vector<std::string> words, const std::string& input) {
    m_streams.Write("in", input);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, m_streams.Path("in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, m_streams.Path("out").c_str(),
                                     O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, m_streams.Path("err").c_str(),
                                     O_WRONLY | O_CREAT, 0600);

    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int error = posix_spawnp(&m_id, argv.front(), &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot start " + words.front());
}

Process::~Process() {
    if (m_id == 0) return;
    Kill();
    Wait();
}

void Process::Kill() const {
    if (m_id != 0) kill(m_id, SIGKILL);
}

ProcessResult Process::Wait() {
    int status = 0;
    waitpid(m_id, &status, 0);
    m_id = 0;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), m_streams.Read("out"),
            m_streams.Read("err")};
}

ProcessResult RunVelhost(const TempFolder& home, std::vector<std::string> arguments,
                         const std::string& input) {
    arguments.insert(arguments.begin(), {VelhostPath(), "--home", home.Path()});
    return Process(std::move(arguments), input).Wait();
}
