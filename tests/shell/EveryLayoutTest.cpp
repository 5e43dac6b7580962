#include "engine/draw/Screen.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Layouts.h"
#include "tests/support/data/StoreTest.h"

/// Most windows are built only when a player first opens them, so this is where a mistake in a layout shows.
class EveryLayoutTest : public StoreTest {
protected:
    EveryLayoutTest() {
        Layouts::SetStringLookup([](const std::string& id) {
            return Session().HasString(id) ? std::optional(Session().GetString(id)) : std::nullopt;
        });
    }

    ~EveryLayoutTest() override {
        Layouts::SetStringLookup(nullptr);
        Screen::SetDeviceSize(0, 0);
    }
};

TEST_F(EveryLayoutTest, BuildsAndBindsOnOrdinaryAndTallScreens) {
    for (const int height : {854, 1056}) {
        Screen::SetDeviceSize(480, height);
        Node& asleep = m_hScene.Root().AddChild("Asleep", false);
        // Some buttons call the scene root.
        Layouts::Instantiate("MainScene", asleep);
        for (const std::string& path : LayoutLibrary::Instance().LayoutPaths()) {
            EXPECT_TRUE(Layouts::Instantiate(path, asleep)) << path;
        }
    }
}
