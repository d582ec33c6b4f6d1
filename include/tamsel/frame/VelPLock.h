#pragma once

#include <tamsel/export.h>

#include <velquin/company/Locks.h>

/// Keeps payroll work to one user of the company file at a time. Holds nest, and whatever the object
/// still holds is given back when it is destroyed.
class TAMSEL_API VelPLock {
public:
    VelPLock() = default;
    /// A refusal is shown to the user; ask IsLocked.
    explicit VelPLock(bool lockNow);
    VelPLock(const VelPLock&) = default;
    VelPLock& operator=(const VelPLock&) = default;
    virtual ~VelPLock();

    /// False for a hold that was granted through the sibling adapter.
    bool IsLocked() const { return m_lock.IsLocked(); }

    /// `info` may be null. With `showMessage`, a refusal is shown once the current operation has ended.
    bool LockFeature(LockReturnInfoType* info, bool showMessage);
    /// Gives back one hold.
    void UnlockFeature();
    /// Gives back every hold, and answers whether there was any.
    bool ReleaseLocksByInstance();

private:
    /// The host's two integration adapters work as one, so neither is kept out by the other.
    static bool SiblingHasLock(const LockReturnInfoType* info);

    CFeatureLock m_lock;
    std::int16_t m_instanceLockCount = 0;
    std::int16_t m_siblingLockCount = 0;
};

enum class VelPLockWarnType { Never = 0, Once = 1, AsBefore = 2 };

/// While it lives, a batch of refused locks shows at most one message. An inner scope can silence the
/// outer one's message, but never grants another.
class TAMSEL_API VelPLockMarkAll {
public:
    explicit VelPLockMarkAll(VelPLockWarnType type = VelPLockWarnType::Once);
    VelPLockMarkAll(const VelPLockMarkAll&) = default;
    VelPLockMarkAll& operator=(const VelPLockMarkAll&) = default;
    virtual ~VelPLockMarkAll();

    /// Inside a scope, asking uses the one message up.
    static bool CanWarn();

private:
    static bool _mInMarkAll;
    static bool _mWarnOneTime;

    bool m_wasInMarkAll;
};
