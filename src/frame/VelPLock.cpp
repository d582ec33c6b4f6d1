#include <tamsel/frame/VelPLock.h>

#include <velquin/base/Strings.h>
#include <velquin/forms/MultiUserMsg.h>

using Util::Ops::Verify;

namespace {

constexpr const char* kSource = "velplock";

bool AreSiblings(const AnInternalUserID& first, const AnInternalUserID& second) {
    return Util::EqualIgnoringCase(first.MyName(), "Payroll VELIO Adapter") &&
           Util::EqualIgnoringCase(second.MyName(), "Payroll VELCOM Adapter");
}

}  // namespace

VelPLock::VelPLock(bool lockNow) {
    if (lockNow) LockFeature(nullptr, true);
}

VelPLock::~VelPLock() { ReleaseLocksByInstance(); }

bool VelPLock::LockFeature(LockReturnInfoType* info, bool showMessage) {
    LockReturnInfoType ownInfo;
    LockReturnInfoType& outcome = info ? *info : ownInfo;

    if (IsLocked() || m_lock.AcquireLock(outcome, LockedFeature::Payroll)) {
        ++m_instanceLockCount;
        return true;
    }
    if (SiblingHasLock(&outcome) && Verify(m_instanceLockCount == 0, "m_instanceLockCount == 0", kSource)) {
        ++m_siblingLockCount;
        outcome.result = LockResult::Granted;
        return true;
    }
    if (!showMessage) return false;

    // The host's message queue owns what is made here.
    if (VelPLockMarkAll::CanWarn())
        new DelayedMultiUserMsg(MU_FeatureLockMsg(outcome, LockedFeature::Payroll));
    outcome.result = LockResult::RefusalHandled;
    return false;
}

bool VelPLock::SiblingHasLock(const LockReturnInfoType* info) {
    if (info->result != LockResult::HeldByAnother || info->error != LockReturnInfoType::kNoError ||
        !info->holder)
        return false;
    const AnInternalUserID user = AnInternalUserActive::CurrentUser();
    return AreSiblings(user, *info->holder) || AreSiblings(*info->holder, user);
}

void VelPLock::UnlockFeature() {
    if (m_siblingLockCount > 0) {
        --m_siblingLockCount;
        return;
    }
    if (!Verify(m_instanceLockCount > 0, "m_instanceLockCount > 0", kSource)) return;
    if (!Verify(m_lock.IsLocked(), "m_lock.IsLocked()", kSource)) return;
    if (--m_instanceLockCount == 0) m_lock.Unlock();
}

bool VelPLock::ReleaseLocksByInstance() {
    const bool heldAny = IsLocked() || m_siblingLockCount > 0;
    m_siblingLockCount = 0;
    m_instanceLockCount = 0;
    m_lock.Unlock();
    return heldAny;
}

bool VelPLockMarkAll::_mInMarkAll = false;
bool VelPLockMarkAll::_mWarnOneTime = false;

VelPLockMarkAll::VelPLockMarkAll(VelPLockWarnType type) : m_wasInMarkAll(std::exchange(_mInMarkAll, true)) {
    if (type == VelPLockWarnType::Never) _mWarnOneTime = false;
    if (type == VelPLockWarnType::Once && !m_wasInMarkAll) _mWarnOneTime = true;
}

VelPLockMarkAll::~VelPLockMarkAll() { _mInMarkAll = m_wasInMarkAll; }

bool VelPLockMarkAll::CanWarn() { return !_mInMarkAll || std::exchange(_mWarnOneTime, false); }
