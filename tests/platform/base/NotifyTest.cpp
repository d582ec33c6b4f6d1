/*
 * Checks that receivers can be destroyed and created while a notification is under way, with one
 * receiver replacing another from inside its own call.
 */
#include <velquin/base/Notify.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Ping {};

struct Receiver : CNotify<Ping> {
    explicit Receiver(std::function<void()> action) : action(std::move(action)) {}
    void OnNotify(const Ping* /*ping*/) override { action(); }
    std::function<void()> action;
};

TEST(Notify, ReceiversMayComeAndGoDuringANotification) {
    std::string calls;
    std::unique_ptr<Receiver> second;
    const Receiver first([&] {
        calls += "first ";
        // Destroys the second receiver before its turn and registers a new one. Neither is called
        // in this round, but the third still has to be reached.
        second = std::make_unique<Receiver>([&] { calls += "replacement "; });
    });
    second = std::make_unique<Receiver>([&] { calls += "second "; });
    const Receiver third([&] { calls += "third "; });

    CNotify<Ping>::NotifyAll({});

    EXPECT_EQ(calls, "first third ");
}

}  // namespace
