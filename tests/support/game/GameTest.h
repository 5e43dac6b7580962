#pragma once

#include "app/Game.h"
#include "engine/layout/Layouts.h"
#include "shell/MainScene.h"
#include "tests/support/data/StoreTest.h"

/// A signed-in store and the game's scene root with no window open, and no server.
class GameTest : public StoreTest {
protected:
    GameTest() {
        Game::InstallHooks();
        SignIn();

        Node& stage = m_hScene.Root().AddChild("Stage", false);
        Layouts::Instantiate<MainScene>("MainScene", stage)->RESET_LAYOUT = false;
        stage.SetActive(true);
    }

    static MainScene& Root() { return MainScene::Instance(); }
};
