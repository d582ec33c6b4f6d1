#include "support/HostTest.h"

#include <standin/base/ClockControl.h>
#include <standin/forms/Commands.h>
#include <standin/windows/TimerControl.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/windows/Timers.h>

using testing::ElementsAre;

namespace {

using Commands = HostTest;

TEST_F(Commands, TakeTheirArgumentsFromTheUrlAndFromTheCaller) {
    std::vector<std::string> seen;
    standin::InstallCommand("velw:echo", "", [&](const CArguments& arguments) {
        for (const auto& [key, value] : arguments.Entries()) seen.emplace_back((key + ":" + value).c_str());
        return 7;
    });
    CArguments arguments;
    arguments.PutBool("NEW", false);

    EXPECT_EQ(
        ExecuteCommand(CCommandAndArgs("VELW:Echo?New=true&&path=a%20b%26c=d&odd=%zz%00%4&bare", arguments)),
        7);
    EXPECT_THAT(seen, ElementsAre("New:false", "path:a b&c=d", "odd:%zz%00%4", "bare:"));
}

TEST_F(Commands, SayWhatTheHostWouldOpenOrThatThereIsNoSuchCommand) {
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs("velw:velbrowser?url=items.xml")), VelCommand::kDone);
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs("velw:nothing?url=items.xml")), VelCommand::kFailed);

    EXPECT_THAT(user.notices, ElementsAre("Velquin would open its browser for items.xml."));
    EXPECT_THAT(user.warnings, ElementsAre("There is no command \"velw:nothing\"."));
}

using Timers = HostTest;

TEST_F(Timers, RepeatOnTheSetClockUntilReplacedOrKilled) {
    static int calls = 0;
    const auto count = [] { ++calls; };
    const auto callsAfter = [](int minutes) {
        standin::AdvanceClock(minutes);
        standin::FireDueTimers();
        return calls;
    };

    const TimerId id = SetTimer(0, 120'000, count);
    EXPECT_EQ(callsAfter(1), 0);
    EXPECT_EQ(callsAfter(1), 1);
    EXPECT_EQ(callsAfter(60), 2);
    EXPECT_EQ(SetTimer(id, 300'000, count), id);
    EXPECT_EQ(callsAfter(4), 2);
    EXPECT_TRUE(KillTimer(id));
    EXPECT_EQ(callsAfter(60), 2);
}

}  // namespace
