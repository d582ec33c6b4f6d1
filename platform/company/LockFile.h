#pragma once

#include <velquin/company/EdList.h>

#include <map>
#include <string>

namespace standin {

/// Names one lock of a company.
struct LockId {
    enum class Kind : std::uint8_t {
        Presence = 1,
        HolderNames,
        Feature,
        List,
        ElementWrite,
        ElementUse,
        EPayment
    };

    LockId(Kind kind, EdListTypeType list = {}, RecordNumber number = 0);

    /// Any number of processes may hold a shared lock; it is there to be noticed.
    bool isShared;
    /// The byte of the lock file that stands for it.
    std::int64_t offset;
};

/// The locks of the open company: the system's record locks on a file beside it, which end with the
/// process that holds them. They are not put on the company file, whose record locks are SQLite's.
class LockFile {
public:
    /// Until this is called, the company is taken to be this process's alone and every lock is granted.
    static void ShareOpenCompany();

    /// Never waits.
    static CLockBase Acquire(LockId id, LockReturnInfoType* info = nullptr);
    /// Waits while another process holds it.
    static CLockBase Wait(LockId id);
    /// A refusal names the holder.
    static CLockBase AcquireFeature(LockedFeature feature, const Util::TString& user,
                                    LockReturnInfoType& info);
    static bool IsHeldByAnother(LockId id);

private:
    class Descriptor;
    class Hold;
    enum class Patience { GiveUp, Wait };

    CLockBase Take(LockId id, Patience patience, LockReturnInfoType& info);

    std::shared_ptr<Descriptor> m_file;
    std::map<std::int64_t, std::weak_ptr<const Hold>> m_holds;
    CLockBase m_presence;
};

}  // namespace standin
