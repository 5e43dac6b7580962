#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/services/BattleServices.h"
#include "engine/layout/Binder.h"
#include "shell/MainScene.h"

/// Lets the session store reach the battle window, which may not have been built yet.
class BattleLinks : public Component, public BattleServices {
public:
    bool IsBattleVisible() override { return MainScene::Instance().SCENE_PLAYDUNGEON.IsVisible(); }

    void StartStoryBattle(int stage, int level) override {
        PlayDungeon::Instance().Init(eGameType::Dungeon, stage, level);
    }

    void ClearSendState() override {
        if (IsBattleVisible()) PlayDungeon::Instance().m_TobbleBox->ClearSendState();
    }

private:
    void Awake() override { Install(); }
};

REGISTER_COMPONENT(BattleLinks);
