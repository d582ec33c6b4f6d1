#include "support/HostTest.h"

#include <tamsel/frame/UsageTracking.h>

#include <standin/base/Telemetry.h>
#include <standin/windows/ModuleRegistry.h>

using testing::ElementsAre;

namespace {

using UsageTracking = HostTest;

TEST_F(UsageTracking, SendsTheGivenFieldsUnderOneIdentifier) {
    SendTrackingEvent(7, "", "", "", "");
    SendTrackingEvent(238, "X", "", "Y", "");
    SendTrackingEvent(238, "A", "B", "C", "D=1");

    ASSERT_THAT(log.Texts().at(0),
                testing::MatchesRegex("Usage event 7: SessionID=[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    const std::string id = log.Texts()[0].substr(std::strlen("Usage event 7: "));
    EXPECT_THAT(log.Texts(),
                ElementsAre(testing::_, "Usage event 238: Event=X,AccessPoint=Y," + id,
                            "Usage event 238: Event=A,UserAction=B,AccessPoint=C,PARAMS=D=1," + id));
}

TEST_F(UsageTracking, WithoutTheLibraryOnlyTheProxyThrowsAndLaterTriesAgain) {
    standin::UninstallModule("Telemetry.dll");
    try {
        TrackingProxyInstance().GetTracker();
        ADD_FAILURE() << "nothing was thrown";
    } catch (std::exception* error) {
        EXPECT_STREQ(error->what(), "Tracking_FunctionsInterface -- Internal Factory Error");
        delete error;
    }
    SendTrackingEvent(238, "Lost", "", "", "");
    EXPECT_THAT(log.Texts(), testing::IsEmpty());

    standin::InstallTelemetry();
    SendTrackingEvent(238, "Sent", "", "", "");
    EXPECT_THAT(log.Texts(), ElementsAre(testing::HasSubstr("Event=Sent")));
}

TEST_F(UsageTracking, TheProxyPassesEveryOperationOn) {
    Tracking_FunctionsInterface& tracking = TrackingProxyInstance();
    tracking.SetProduct("Payroll");
    tracking.SetMuted(true);
    SendTrackingEvent(238, "Counted", "", "", "");
    tracking.Stop();
    SendTrackingEvent(238, "No tracker", "", "", "");

    EXPECT_STREQ(tracking.GetProduct(), "Payroll");
    EXPECT_TRUE(tracking.IsMuted());
    EXPECT_EQ(tracking.GetEventCount(), 1U);
    tracking.ResetEventCount();
    tracking.Start();
    EXPECT_TRUE(tracking.IsStarted());
    EXPECT_EQ(tracking.GetEventCount(), 0U);
}

}  // namespace
