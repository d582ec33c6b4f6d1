#include "base/ProcessWide.h"

#include <standin/payroll/Restrictions.h>
#include <velquin/payroll/Restrictions.h>

namespace {

struct Suspension {
    bool isSuspended = false;
};

}  // namespace

void standin::SuspendRestrictions() { ProcessWide<Suspension>().isSuspended = true; }

bool PSRestrictionsPasswordManager::IsSuspended() { return standin::ProcessWide<Suspension>().isSuspended; }

void PSRestrictionsPasswordManager::Unsuspend() { standin::ProcessWide<Suspension>().isSuspended = false; }
