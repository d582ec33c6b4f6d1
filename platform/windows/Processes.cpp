#include "base/ProcessWide.h"
#include "windows/NativePath.h"

#include <standin/windows/ChildEnvironment.h>
#include <velquin/windows/Processes.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Children {
    /// Nobody waits for them, so the ones that have ended are cleared away when the next one starts.
    void Add(pid_t child) {
        std::erase_if(running, [](pid_t id) { return waitpid(id, nullptr, WNOHANG) != 0; });
        running.push_back(child);
    }

    std::vector<pid_t> running;
};

std::vector<std::string> Words(std::string_view commandLine) {
    std::vector<std::string> words;
    bool inQuotes = false;
    bool inWord = false;
    for (const char character : commandLine) {
        const bool wasInWord = std::exchange(inWord, inQuotes || character != ' ');
        if (inWord && !wasInWord) words.emplace_back();
        if (character == '"')
            inQuotes = !inQuotes;
        else if (inWord)
            words.back() += character;
    }
    return words;
}

/// The names of the variables that children go without.
struct KeptFromChildren {
    std::set<std::string, std::less<>> names;
};

/// This process's environment, less what children go without. The pointers are into `environ`, which lives
/// as long as the call to posix_spawn needs it.
std::vector<char*> ChildEnvironment() {
    const auto& kept = standin::ProcessWide<KeptFromChildren>().names;
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        if (!kept.contains(entry.substr(0, entry.find('=')))) environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    return environment;
}

}  // namespace

void standin::KeepFromChildren(const std::vector<std::string>& variables) {
    standin::ProcessWide<KeptFromChildren>().names.insert(variables.begin(), variables.end());
}

bool CreateProcessA(const char* commandLine) {
    std::vector<std::string> words = Words(commandLine);
    if (words.empty()) return false;
    words.front() = standin::NativePath(words.front());

    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    std::vector<char*> environment = ChildEnvironment();
    const bool started =
        posix_spawn(&child, arguments.front(), &actions, nullptr, arguments.data(), environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (started) standin::ProcessWide<Children>().Add(child);
    return started;
}
