#include <standin/forms/AppMessages.h>
#include <velquin/forms/AppMsg.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

template <class Base>
class Deferred final : public Base {
public:
    explicit Deferred(std::function<void()> work) : m_work(std::move(work)) {}
    void ProcessMsg() override { m_work(); }

private:
    std::function<void()> m_work;
};

TEST(AppMsgTest, SequencedMessagesWaitForPlainOnesAndForEachOther) {
    std::string order;
    new Deferred<SequencedAppMsg>([&] {
        new Deferred<AppMsg>([&] { order += "inner "; });
        standin::ProcessAppMessages();
        order += "first ";
    });
    new Deferred<SequencedAppMsg>([&] { order += "second"; });
    new Deferred<AppMsg>([&] { order += "plain "; });
    delete new Deferred<AppMsg>([&] { order += "withdrawn "; });
    EXPECT_EQ(order, "");

    standin::ProcessAppMessages();
    standin::ProcessAppMessages();
    EXPECT_EQ(order, "plain inner first second");
}

}  // namespace
