#pragma once

#include "app/Host.h"

#include <sys/types.h>

#include <functional>

/// A second process with the same company open. It does its work before the constructor returns, and keeps
/// the locks that this leaves it with until it is killed or destroyed:
///
///     const OtherUser other(host, [&] { item.AcquireWriteLock(); });
///
/// The process is a fork, so what the work does to variables is not seen by the test.
class OtherUser {
public:
    OtherUser(velhost::Host& host, const std::function<void()>& work);
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;
    ~OtherUser() { Kill(); }

    void Kill();

private:
    pid_t m_id = 0;
};
