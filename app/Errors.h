#pragma once

#include <velquin/base/Status.h>

#include <stdexcept>

namespace velhost {

/// The command failed or was refused: exit code 1. Without a reason, the user has already been told why.
struct Failure : std::runtime_error {
    explicit Failure(const std::string& reason = {}) : std::runtime_error(reason) {}
};

/// The command line makes no sense: exit code 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(const Util::Status& status) {
    if (status.Failed()) throw Failure(status.Reason());
}

}  // namespace velhost
