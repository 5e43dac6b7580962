/*
 * Checks which store number a system gets and how the query of the help address is put together.
 * The address is caught before it is opened, so the test can read it.
 */
#include "startup/support/ICGM.h"

#include "engine/system/Device.h"
#include "tests/startup/StartUpTest.h"

namespace {

using ICGMTest = StartUpTest;

TEST_F(ICGMTest, TheStoreNumberFollowsTheSystemAndATryOutCountsAsAndroid) {
    const struct {
        const char* system;
        bool hosted;
        const char* sid;
    } cases[] = {{"android", true, "1"},
                 {"ios", true, "2"},
                 {"desktop", true, "3"},
                 {"ios", false, "1"},
                 {"desktop", false, "1"}};
    for (const auto& [system, hosted, sid] : cases) {
        Settings::Instance().m_strSystem = system;
        // An empty Ref stands for a run without a host: "ios" gives 2 with one and 1 without.
        Bridge().m_CurrentActivity = hosted ? Ref<NativeHost>(m_Host) : Ref<NativeHost>();
        EXPECT_EQ(ICGM::StoreSid().Str(), sid) << system << " " << hosted;
    }
}

TEST_F(ICGMTest, EveryKeyIsWrittenInOrderAndEveryValueEscaped) {
    std::string opened;
    Device::OverrideOpenUrl([&](const std::string& url) {
        opened = url;
        return true;
    });
    const ICGM help{.userid = "7", .playername = "Mé Bel&x", .time = "1700000000", .encryptkey = "abc"};
    help.OpenURL();
    // The override holds `opened` by reference, so it is taken away before that local ends.
    Device::OverrideOpenUrl({});

    const std::string query = opened.substr(opened.find("/?") + 2);
    EXPECT_EQ(query,
              "cpid=&serviceid=&userid=7&playerid=&serverid=&servername=&appversion=&storesid=&username="
              "&playername=M%C3%A9+Bel%26x&lang=ko-KR&time=1700000000&encryptkey=abc");
    // The key belongs in the address but must not reach the log.
    EXPECT_FALSE(WasLogged("encryptkey=abc"));
}

}  // namespace
