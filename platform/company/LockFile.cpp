/*
 * Grants the locks of the open company as record locks on single bytes of a file beside it. A
 * LockId becomes a byte offset, Take locks that byte and wraps it in a Hold, and the byte is
 * unlocked when the last lock object that shares the Hold is gone. Record locks belong to the
 * process and not to the caller, so m_holds remembers the Hold of each offset and gives it out
 * again. Before ShareOpenCompany has set the file, locks are granted without asking the system.
 */
#include "company/LockFile.h"

#include "company/Connection.h"

#include <standin/company/CompanyFile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace standin {
namespace {

/// The file's content is one such slot for each feature, with the name of who last took its lock.
using HolderName = std::array<char, 128>;

LockFile* CurrentLocks() { return IsCompanyFileOpen() ? &Connection::Current().Own<LockFile>() : nullptr; }

struct flock OneByte(std::int16_t type, std::int64_t offset) {
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = offset, .l_len = 1};
}

}  // namespace

// The kind lies above bit 48, the list from bit 32 and the number in the low 32 bits: feature 2
// has kind 3 and gets offset 0x3000000000002. The unsigned cast keeps a negative number from
// spilling into the upper fields. A lock may lie beyond the end of the file, so these offsets take
// no disk space, and they are far from the names at its start.
LockId::LockId(Kind kind, EdListTypeType list, RecordNumber number)
    : isShared(kind == Kind::Presence || kind == Kind::ElementUse),
      offset(static_cast<std::int64_t>(kind) << 48 | static_cast<std::int64_t>(list) << 32 |
             static_cast<std::uint32_t>(number)) {}

class LockFile::Descriptor {
public:
    /// Where the file cannot be made, the company can still be read: it is each lock that fails.
    explicit Descriptor(const std::string& path)
        : number(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, DEFFILEMODE)) {}
    // A copy would close the number twice, and closing any descriptor of a file drops all record
    // locks that the process has on it.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

/// May outlive the company, and then has nothing left to unlock.
class LockFile::Hold {
public:
    Hold(std::weak_ptr<Descriptor> file, std::int64_t offset) : m_file(std::move(file)), m_offset(offset) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        struct flock range = OneByte(F_UNLCK, m_offset);
        // The weak pointer keeps a Hold from keeping the file open. Once the descriptor is closed,
        // the system has dropped the lock already.
        if (const auto file = m_file.lock()) fcntl(file->number, F_SETLK, &range);
    }

private:
    std::weak_ptr<Descriptor> m_file;
    std::int64_t m_offset;
};

void LockFile::ShareOpenCompany() {
    LockFile& locks = *CurrentLocks();
    // Every way to the company file must lead to the same lock file.
    const std::string path = std::filesystem::weakly_canonical(Connection::Current().Path());
    locks.m_file = std::make_shared<Descriptor>(path + ".locks");
    // The shared lock is kept as long as this object, so that other processes can notice this one.
    // It must come after m_file is set, or it would be granted without reaching the system.
    locks.m_presence = Acquire(LockId::Kind::Presence);
}

CLockBase LockFile::Take(LockId id, Patience patience, LockReturnInfoType& info) {
    info = {.result = LockResult::Granted};
    std::weak_ptr<const Hold>& known = m_holds[id.offset];
    // The system would grant this process the same byte twice, but the first unlock would then
    // free it for both. Sharing one Hold prevents that.
    if (auto hold = known.lock()) return CLockBase(std::move(hold));

    struct flock range = OneByte(id.isShared ? F_RDLCK : F_WRLCK, id.offset);
    if (m_file && fcntl(m_file->number, patience == Patience::Wait ? F_SETLKW : F_SETLK, &range) != 0) {
        // POSIX allows either code for a lock that conflicts with another process's.
        if (errno == EAGAIN || errno == EACCES)
            info = {.result = LockResult::HeldByAnother};
        else
            info = {.result = LockResult::Failed, .error = static_cast<std::uint32_t>(errno)};
        return {};
    }
    // The Hold is made after the lock is taken, since its destructor unlocks the byte.
    auto hold = std::make_shared<const Hold>(m_file, id.offset);
    known = hold;
    return CLockBase(std::move(hold));
}

CLockBase LockFile::Acquire(LockId id, LockReturnInfoType* info) {
    // Without an open company the outcome stays Failed and the lock is empty.
    LockReturnInfoType outcome{.result = LockResult::Failed};
    LockFile* locks = CurrentLocks();
    CLockBase lock = locks ? locks->Take(id, Patience::GiveUp, outcome) : CLockBase();
    if (info) *info = outcome;
    return lock;
}

CLockBase LockFile::Wait(LockId id) {
    LockReturnInfoType outcome;
    LockFile* locks = CurrentLocks();
    return locks ? locks->Take(id, Patience::Wait, outcome) : CLockBase();
}

CLockBase LockFile::AcquireFeature(LockedFeature feature, const Util::TString& user,
                                   LockReturnInfoType& info) {
    const auto number = static_cast<RecordNumber>(feature);
    const LockId id(LockId::Kind::Feature, {}, number);
    LockFile* locks = CurrentLocks();
    // Without a lock file there is no place for names, so the plain lock is enough.
    if (!locks || !locks->m_file) return Acquire(id, &info);

    // Taking the lock and signing it are one step to others, or they could read the last holder's name.
    const CLockBase names = locks->Take(LockId::Kind::HolderNames, Patience::Wait, info);
    // The lock on the names lasts until this method returns, so it covers the read or the write of
    // the slot below.
    if (!names.IsLocked()) return {};
    CLockBase lock = Acquire(id, &info);

    const int file = locks->m_file->number;
    HolderName name{};
    // Each slot has 128 bytes, so feature 2 starts at byte 256.
    const auto slot = static_cast<off_t>(number * name.size());
    if (lock.IsLocked()) {
        // At most 127 characters are copied into the zeroed array. The whole slot is written, so
        // nothing of a longer earlier name remains.
        user.View().copy(name.data(), name.size() - 1);
        if (pwrite(file, name.data(), name.size(), slot) >= 0) return lock;
        // A lock that could not be signed is not handed out; it is released on return.
        info = {.result = LockResult::Failed, .error = static_cast<std::uint32_t>(errno)};
    } else if (info.result == LockResult::HeldByAnother &&
               pread(file, name.data(), name.size() - 1, slot) > 0) {
        info.holder = std::make_shared<AnInternalUserID>(name.data());
    }
    return {};
}

bool LockFile::IsHeldByAnother(LockId id) {
    const LockFile* locks = CurrentLocks();
    if (!locks || !locks->m_file) return false;
    // A write lock conflicts with shared and exclusive locks alike, so the probe finds both. The
    // system leaves out this process's own locks, and a probe that fails counts as not held.
    struct flock range = OneByte(F_WRLCK, id.offset);
    return fcntl(locks->m_file->number, F_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

}  // namespace standin
