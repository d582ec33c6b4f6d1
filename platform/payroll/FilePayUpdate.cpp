/*
 * Holds at most one pending update, as a function that installs it; an empty function means that
 * none is waiting.
 */
#include "base/ProcessWide.h"

#include <standin/payroll/PendingFilePayUpdate.h>
#include <velquin/payroll/FilePayUpdate.h>

#include <utility>

namespace {

struct PendingUpdate {
    std::function<void()> install;
};

std::function<void()>& Pending() { return standin::ProcessWide<PendingUpdate>().install; }

}  // namespace

bool HasNewFilePayUpdate() { return Pending() != nullptr; }

void DoFilePayUpdate() {
    // The slot is emptied before the call, so an update runs once and its function may set
    // another.
    if (const auto install = std::exchange(Pending(), nullptr)) install();
}

void standin::SetPendingFilePayUpdate(std::function<void()> install) { Pending() = std::move(install); }
