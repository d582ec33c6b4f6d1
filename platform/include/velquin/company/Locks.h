#pragma once

#include <velquin/base/TString.h>

#include <memory>

/// Who holds or asks for a lock: a user of the company, or one of the host's integration adapters.
class AnInternalUserID {
public:
    explicit AnInternalUserID(Util::TString name) : m_name(std::move(name)) {}
    const Util::TString& MyName() const { return m_name; }

private:
    Util::TString m_name;
};

/// For as long as it lives, the process acts under this name in place of its user's.
class AnInternalUserActive {
public:
    explicit AnInternalUserActive(const Util::TString& name);
    AnInternalUserActive(const AnInternalUserActive&) = delete;
    AnInternalUserActive& operator=(const AnInternalUserActive&) = delete;
    ~AnInternalUserActive();

    static AnInternalUserID CurrentUser();

private:
    AnInternalUserID m_user;
    const AnInternalUserID* m_previous;
};

enum class LockResult : std::int32_t {
    NotTried = 0,
    Granted = 1,
    /// There is no company, or its locks cannot be reached.
    Failed = 2,
    HeldByAnother = 3,
    /// Refused, and the caller need not tell the user.
    RefusalHandled = 4,
};

struct LockReturnInfoType {
    static constexpr std::uint32_t kNoError = 0xFFFFFFFF;

    bool IsGranted() const { return result == LockResult::Granted; }

    LockResult result = LockResult::NotTried;
    /// The system's error number when the attempt failed.
    std::uint32_t error = kNoError;
    /// Set when another user holds a feature lock.
    std::shared_ptr<const AnInternalUserID> holder = nullptr;
};

/// A hold on a lock that excludes other processes. A process may hold a lock any number of times, and a
/// copy is one more hold. The lock is free when its last hold is gone, or the company is closed, or the
/// process dies.
class CLockBase {
public:
    CLockBase() = default;
    explicit CLockBase(std::shared_ptr<const void> hold) : m_hold(std::move(hold)) {}

    bool IsLocked() const { return m_hold != nullptr; }
    void Unlock() { m_hold.reset(); }

private:
    std::shared_ptr<const void> m_hold;
};

enum class LockedFeature : std::uint8_t { Payroll = 3 };

/// Keeps a feature of the application to one user at a time.
class CFeatureLock : public CLockBase {
public:
    /// Never waits.
    bool AcquireLock(LockReturnInfoType& info, LockedFeature feature);
};
