// Loaded into a program with LD_PRELOAD, this makes the program's writes to chosen files fail, or ends the
// program at one of them, so that a test sees what the program leaves behind when a disk fails or the power
// goes. It stands between the program and the C library's write-side calls, and the environment sets it up:
//
//   WRITE_FAULTS_FILES   the files, separated by ':'. A file's journal, and its other SQLite
//                        companions, count as the file; a name that ends in '/' stands for every file
//                        below that folder.
//   WRITE_FAULTS_AT      the call to those files, counted from 1, at which the fault comes; none when unset.
//   WRITE_FAULTS_ACTION  kill: the process dies there, as at a power cut; eio: that one call fails with EIO;
//                        full: that call and every later one fail with ENOSPC, as on a full disk.
//   WRITE_FAULTS_COUNT   a file that is given the number of calls to those files when the program exits.
//
// The program's own children run without it.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Action { None, Kill, Fail, FailFromThenOn };

struct Plan {
    std::vector<std::string> files;
    long at = 0;
    Action action = Action::None;
    std::string countFile;
};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

Plan ReadPlan() {
    Plan plan;
    const std::string files = Variable("WRITE_FAULTS_FILES");
    for (std::size_t start = 0; start < files.size();) {
        const std::size_t end = std::min(files.find(':', start), files.size());
        if (end > start) plan.files.push_back(files.substr(start, end - start));
        start = end + 1;
    }
    plan.at = std::atol(Variable("WRITE_FAULTS_AT").c_str());
    const std::string action = Variable("WRITE_FAULTS_ACTION");
    plan.action = action == "kill"   ? Action::Kill
                  : action == "eio"  ? Action::Fail
                  : action == "full" ? Action::FailFromThenOn
                                     : Action::None;
    plan.countFile = Variable("WRITE_FAULTS_COUNT");
    return plan;
}

const Plan& ThePlan() {
    static const Plan plan = ReadPlan();
    return plan;
}

std::atomic<long> calls{0};

bool IsCompanion(std::string_view path, std::string_view file) {
    if (path == file || (file.ends_with('/') && path.starts_with(file))) return true;
    if (!path.starts_with(file)) return false;
    const std::string_view ending = path.substr(file.size());
    return ending == "-journal" || ending == "-wal" || ending == "-shm";
}

bool IsWatched(std::string_view path) {
    for (const std::string& file : ThePlan().files)
        if (IsCompanion(path, file)) return true;
    return false;
}

bool IsWatched(int descriptor) {
    if (ThePlan().files.empty()) return false;
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path);
    return length > 0 && IsWatched(std::string_view(path, static_cast<std::size_t>(length)));
}

/// Counts a call to a watched file, and answers whether it is to fail; a kill does not return.
bool Faults() {
    const Plan& plan = ThePlan();
    const long call = ++calls;
    if (plan.at <= 0 || call < plan.at) return false;
    switch (plan.action) {
        case Action::None: return false;
        case Action::Kill: raise(SIGKILL); return false;
        case Action::Fail: errno = EIO; return call == plan.at;
        case Action::FailFromThenOn: errno = ENOSPC; return true;
    }
    return false;
}

bool Faults(int descriptor) { return IsWatched(descriptor) && Faults(); }
bool IsWatched(const char* path) { return path && IsWatched(std::string_view(path)); }
bool Faults(const char* path) { return IsWatched(path) && Faults(); }

/// The C library's own function of that name.
template <class Function>
Function* Next(Function* /*ours*/, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

#define PASS_ON(name, ...) Next(&name, #name)(__VA_ARGS__)

[[gnu::constructor]] void Start() {
    ThePlan();
    unsetenv("LD_PRELOAD");
}

[[gnu::destructor]] void Finish() {
    if (ThePlan().countFile.empty()) return;
    if (FILE* file = std::fopen(ThePlan().countFile.c_str(), "w")) {
        std::fprintf(file, "%ld\n", calls.load());
        std::fclose(file);
    }
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
    return Faults(descriptor) ? -1 : PASS_ON(write, descriptor, bytes, count);
}

ssize_t writev(int descriptor, const struct iovec* vectors, int count) {
    return Faults(descriptor) ? -1 : PASS_ON(writev, descriptor, vectors, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    return Faults(descriptor) ? -1 : PASS_ON(pwrite, descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    return Faults(descriptor) ? -1 : PASS_ON(pwrite64, descriptor, bytes, count, offset);
}

int fsync(int descriptor) { return Faults(descriptor) ? -1 : PASS_ON(fsync, descriptor); }

int fdatasync(int descriptor) { return Faults(descriptor) ? -1 : PASS_ON(fdatasync, descriptor); }

int ftruncate(int descriptor, off_t length) {
    return Faults(descriptor) ? -1 : PASS_ON(ftruncate, descriptor, length);
}

int ftruncate64(int descriptor, off64_t length) {
    return Faults(descriptor) ? -1 : PASS_ON(ftruncate64, descriptor, length);
}

int unlink(const char* path) { return Faults(path) ? -1 : PASS_ON(unlink, path); }

int rename(const char* from, const char* to) {
    return (IsWatched(from) || IsWatched(to)) && Faults() ? -1 : PASS_ON(rename, from, to);
}

}  // extern "C"
