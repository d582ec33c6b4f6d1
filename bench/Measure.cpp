// Runs a command and says what it cost: its wall time and the peak resident size of its process.
//
//     tamsel_measure COMMAND [ARGUMENTS...]
//
// The command keeps this program's input and output; the figures follow on standard error, as one last
// line "SECONDS KIBIBYTES". The exit code is the command's.
//
// The kernel counts in a child's peak the memory of the process it was forked from, so the command is
// started from this small program rather than from the script that reads the figures.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: tamsel_measure COMMAND [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 127;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return 127;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%.6f %ld\n", elapsed.count(), usage.ru_maxrss);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
