#include "engine/system/Device.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/support/engine/SceneTest.h"

namespace {

constexpr const char* kPage = "https://support.example/term_kestrane.dev?page=term_en";

/// The desktop's opener is looked for on a PATH of the test's own, where each case puts one, or none.
class DeviceTest : public SceneTest {
protected:
    DeviceTest() : m_strPath(std::getenv("PATH")) {
        setenv("PATH", m_hPrograms.Path().c_str(), 1);
        Device::OnUnopened([this](const std::string& url) { m_hUnopened.push_back(url); });
    }
    ~DeviceTest() override {
        setenv("PATH", m_strPath.c_str(), 1);
        Device::OnUnopened({});
    }

    void PutOpener(const std::string& script) {
        const std::string path = m_hPrograms.Path() + "/xdg-open";
        Files::Write(path, "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    /// Frames in real time, as long as an opener may take to answer.
    void RunUntilUnopened(std::chrono::milliseconds most) {
        const auto until = std::chrono::steady_clock::now() + most;
        while (m_hUnopened.empty() && std::chrono::steady_clock::now() < until) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::string m_strPath;
    TempFolder m_hPrograms;
    std::vector<std::string> m_hUnopened;
};

TEST_F(DeviceTest, ADesktopWithoutAnOpenerSaysSoAtOnce) {
    Device::OpenUrl(kPage);
    EXPECT_EQ(m_hUnopened, std::vector<std::string>{kPage});
}

TEST_F(DeviceTest, AnOpenerThatGivesUpIsHeardOfInALaterFrame) {
    PutOpener("exit 3");
    Device::OpenUrl(kPage);
    EXPECT_TRUE(m_hUnopened.empty());
    RunUntilUnopened(std::chrono::seconds(5));
    EXPECT_EQ(m_hUnopened, std::vector<std::string>{kPage});
}

TEST_F(DeviceTest, AnOpenerThatTakesThePageIsLeftToIt) {
    const std::string handed = m_hPrograms.Path() + "/handed";
    PutOpener("echo \"$1\" > " + handed);
    Device::OpenUrl(kPage);
    RunUntilUnopened(std::chrono::seconds(1));
    EXPECT_TRUE(m_hUnopened.empty());
    EXPECT_EQ(Files::Read(handed).value_or(""), std::string(kPage) + "\n");

    // Nor is anything handed over that is neither web nor mail, such as a local program.
    Files::Remove(handed);
    Device::OpenUrl("file:///bin/sh");
    RunUntilUnopened(std::chrono::milliseconds(300));
    EXPECT_FALSE(Files::Read(handed));
    EXPECT_TRUE(m_hUnopened.empty());
}

}  // namespace
