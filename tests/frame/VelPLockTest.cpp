#include "support/CompanyTest.h"
#include "support/OtherUser.h"

#include <tamsel/frame/VelPLock.h>

#include <standin/company/Users.h>
#include <standin/forms/AppMessages.h>

#include <sys/stat.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kIoAdapter = "Payroll VELIO Adapter";
constexpr const char* kComAdapter = "Payroll VELCOM Adapter";

class PayrollLock : public CompanyTest {
protected:
    OtherUser HeldBy(const char* name) {
        return {host, [this, name] {
                    const AnInternalUserActive holder(name);
                    EXPECT_TRUE(theirs.LockFeature(nullptr, false));
                }};
    }

    void ExpectOthersGetIt(bool granted) {
        const OtherUser other(host, [=] { EXPECT_EQ(VelPLock().LockFeature(nullptr, false), granted); });
    }

    /// How many messages two refused attempts show.
    std::size_t MessagesOfTwoAttempts() {
        for (int attempt = 0; attempt < 2; ++attempt) {
            LockReturnInfoType info;
            EXPECT_FALSE(lock.LockFeature(&info, true));
            EXPECT_EQ(info.result, LockResult::RefusalHandled);
        }
        standin::ProcessAppMessages();
        return std::exchange(user.warnings, {}).size();
    }

    VelPLock lock;
    VelPLock theirs;
};

TEST_F(PayrollLock, IsRefusedUntilTheProcessThatHoldsItIsKilled) {
    standin::AddUser("Maria");
    OtherUser maria(host, [&] {
        standin::LogIn("Maria");
        EXPECT_TRUE(theirs.LockFeature(nullptr, false));
    });

    EXPECT_FALSE(VelPLock(true).IsLocked());
    EXPECT_THAT(user.warnings, IsEmpty());
    standin::ProcessAppMessages();
    EXPECT_THAT(user.warnings, ElementsAre("Maria is working with Payroll right now. Try again later."));

    maria.Kill();
    EXPECT_TRUE(VelPLock(true).IsLocked());
}

TEST_F(PayrollLock, ExcludesOthersUntilTheLastHoldOfTheProcessIsGone) {
    ASSERT_TRUE(lock.LockFeature(nullptr, false));
    ASSERT_TRUE(lock.LockFeature(nullptr, false));
    EXPECT_TRUE(VelPLock(true).IsLocked());
    EXPECT_TRUE(VelPLock(lock).ReleaseLocksByInstance());
    lock.UnlockFeature();
    ExpectOthersGetIt(false);

    lock.UnlockFeature();
    ExpectOthersGetIt(true);
    EXPECT_FALSE(lock.ReleaseLocksByInstance());

    lock.UnlockFeature();
    EXPECT_THAT(log.TakeFaults(), ElementsAre("m_instanceLockCount > 0"));
}

TEST_F(PayrollLock, LetsOnlyTheSiblingAdapterThrough) {
    const struct {
        const char* holder;
        const char* asker;
        LockResult result;
    } cases[] = {
        {kIoAdapter, kComAdapter, LockResult::Granted},
        {kComAdapter, "payroll velio adapter", LockResult::Granted},
        {kIoAdapter, kIoAdapter, LockResult::HeldByAnother},
        {kIoAdapter, "Admin", LockResult::HeldByAnother},
        {"Maria", kComAdapter, LockResult::HeldByAnother},
    };
    for (const auto& [holder, asker, result] : cases) {
        SCOPED_TRACE(std::string(holder) + " holds, " + asker + " asks");
        const OtherUser other = HeldBy(holder);
        const AnInternalUserActive active(asker);
        LockReturnInfoType info;
        const bool granted = lock.LockFeature(&info, false);

        EXPECT_EQ(info.result, result);
        EXPECT_EQ(granted, result == LockResult::Granted);
        EXPECT_FALSE(lock.IsLocked());
        if (granted) lock.UnlockFeature();
        EXPECT_FALSE(lock.ReleaseLocksByInstance());
    }
    standin::ProcessAppMessages();
    EXPECT_THAT(user.warnings, IsEmpty());
}

TEST_F(PayrollLock, ShowsOneMessageAtMostInAMarkAllScope) {
    const OtherUser other = HeldBy("Maria");
    {
        const VelPLockMarkAll outer;
        EXPECT_EQ(MessagesOfTwoAttempts(), 1);
        {
            const VelPLockMarkAll inner;
        }
        EXPECT_EQ(MessagesOfTwoAttempts(), 0);
    }
    {
        const VelPLockMarkAll outer;
        const VelPLockMarkAll silent(VelPLockWarnType::Never);
        EXPECT_EQ(MessagesOfTwoAttempts(), 0);
    }
    {
        const VelPLockMarkAll outer;
        const VelPLockMarkAll inner(VelPLockWarnType::AsBefore);
        EXPECT_EQ(MessagesOfTwoAttempts(), 1);
    }
    EXPECT_EQ(MessagesOfTwoAttempts(), 2);
}

TEST_F(PayrollLock, IsRefusedWhenTheLockFileCannotBeOpened) {
    const std::string lockFile = host.CompanyPath() + ".locks";
    ASSERT_EQ(std::remove(lockFile.c_str()), 0);
    ASSERT_EQ(mkdir(lockFile.c_str(), S_IRWXU), 0);
    Reopen();

    EXPECT_FALSE(lock.LockFeature(nullptr, true));
    standin::ProcessAppMessages();
    EXPECT_THAT(user.warnings, ElementsAre(testing::StartsWith("Payroll could not be locked")));
}

}  // namespace
