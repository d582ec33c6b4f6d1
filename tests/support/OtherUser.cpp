/*
 * Forks the test process, lets the child work on a company connection of its own, and waits on a
 * pipe for one byte that tells how the work went.
 */
#include "support/OtherUser.h"

#include <standin/company/CompanyFile.h>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace {

/// Never returns, so that it can neither run the rest of the test nor clean up after it.
[[noreturn]] void WorkAndLinger(velhost::Host& host, const std::function<void()>& work, int report) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // SQLite's file locks do not pass to a forked child, so it needs its own connection.
    standin::CloseCompanyFile();
    host.OpenCompany();
    work();
    const bool succeeded = !testing::Test::HasFailure();
    if (write(report, &succeeded, 1) != 1) _exit(1);
    for (;;) pause();
}

}  // namespace

OtherUser::OtherUser(velhost::Host& host, const std::function<void()>& work) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    m_id = fork();
    if (m_id == 0) WorkAndLinger(host, work, ends[1]);
    // With this end left open, a child that died early would leave the read below waiting forever.
    close(ends[1]);
    bool succeeded = false;
    EXPECT_TRUE(read(ends[0], &succeeded, 1) == 1 && succeeded) << "The other user's work failed.";
    close(ends[0]);
}

void OtherUser::Kill() {
    if (m_id <= 0) return;
    kill(m_id, SIGKILL);
    // Zeroing the id makes a second Kill do nothing.
    waitpid(std::exchange(m_id, 0), nullptr, 0);
}
