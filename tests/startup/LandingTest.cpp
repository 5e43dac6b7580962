#include "startup/landing/LandingWindow.h"
#include "startup/landing/MaintenanceWindow.h"
#include "tests/startup/StartUpTest.h"

namespace {

class LandingTest : public StartUpTest {
protected:
    LandingTest() {
        Session().LOCAL_SETTING->AGREE_TERMS_USE = "YES";
        Session().LOCAL_LANGUAGE->LANGUAGE_CONFIRM = "YES";
    }

    /// Runs the start from the configuration to the host's answer, and tells whether it stopped at maintenance.
    bool StopsForMaintenance(const std::string& mode) {
        AnswerSuccess(fmt::format(R"({{"TEXTASSET_VERSION":"1","MAINTENANCE_MODE":"{}"}})", mode));
        Root().SCENE_LANDING->ShowLandingWindow(true);
        for (int i = 0; i < 5; ++i) {
            RunFrames(2);
            FinishHttpRequests();
        }
        const InitResult host;
        AnswerFromHost(host);
        RunFrames(1);
        const bool stopped = Root().m_MaintenanceWindow.IsVisible();
        if (stopped) Root().m_MaintenanceWindow->SetActive(false);
        return stopped;
    }
};

// Servers say "OFF" and the like when all is well, and they may say it in any script.
TEST_F(LandingTest, MaintenanceStopsTheStartOnlyForAModeOfMoreThanThreeCharacters) {
    const struct {
        const char* mode;
        bool stops;
    } cases[] = {{"", false},    {"OFF", false}, {"ÀÉÎ", false},   {"停止中", false},
                 {"OFFF", true}, {"ÀÉÎÕ", true}, {"UPDATE", true}, {"メンテナンス", true}};
    for (const auto& [mode, stops] : cases) EXPECT_EQ(StopsForMaintenance(mode), stops) << mode;
}

}  // namespace
