/*
 * Connects a desktop host to the bridge of the start-up fixture and checks, by the lines it logs,
 * what becomes of notifications, tracking events and commands.
 */
#include "host/DesktopHost.h"
#include "tests/startup/StartUpTest.h"

namespace {

class DesktopHostTest : public StartUpTest {
protected:
    DesktopHostTest() { Add<DesktopHost>().Connect(); }
};

TEST_F(DesktopHostTest, NotificationsTrackingAndSettingsReachTheLog) {
    Bridge().SendLocalPush(30001, 600, "Carrots", "Plot 1 is ripe", 1, ePushType::CarrotFarm);
    // The same id, now with a delay of 3 seconds instead of 600, is expected in the log as a
    // cancellation.
    Bridge().SendLocalPush(30001, 3, "Carrots", "Plot 1 is ripe", 1, ePushType::CarrotFarm);
    Bridge().StartTracking("spend_virtual_currency");
    Bridge().AddTracking("item_name", "P7", "N");
    Bridge().AddTracking("value", "120", "Y");
    // The event and both its parameters come out as one line, without the N and Y flags.
    Bridge().SendTracking();
    Bridge().SimpleCommand({"NOTIFY_CHANNEL", "30000", "Carrots"});
    Bridge().SimpleCommand({"PUSH", "OFF", "English"});
    RunFrames(2);

    for (const char* line :
         {"Notification 30001 is due in 600 s: Carrots Plot 1 is ripe", "Notification 30001 is cancelled",
          "Tracking event spend_virtual_currency item_name=P7 value=120", "Host command NOTIFY_CHANNEL 30000 Carrots",
          "Host command PUSH OFF English"}) {
        EXPECT_TRUE(WasLogged(line)) << line;
    }
}

}  // namespace
