#pragma once

#include "app/Host.h"
#include "support/LogCapture.h"
#include "support/ScriptedUser.h"
#include "support/TempFolder.h"
#include "support/Values.h"

#include <gmock/gmock.h>

/// A started host with no company open: an empty start-up folder, a set clock, a log and a user.
class HostTest : public testing::Test {
protected:
    /// A Monday.
    static constexpr DateType32 kToday = CreateDate(10, 6, 2024);

    TempFolder home;
    LogCapture log;
    ScriptedUser user;
    velhost::Host host{{.home = home.Path(), .today = kToday}};
};
