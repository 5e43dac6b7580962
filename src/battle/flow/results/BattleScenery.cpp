#include "battle/flow/window/PlayDungeon.h"
#include "engine/draw/Screen.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"
#include "shell/MainScene.h"

/// Fills the screen with the landscape of the battle that has just ended, whose own window is hidden by then.
class BattleScenery : public Component {
public:
    void Bind(Binder& layout) override { BIND_FIELDS(layout, m_Landscape); }

private:
    void OnEnable() override {
        auto& battle = MainScene::Instance().SCENE_PLAYDUNGEON;
        if (!battle.IsBuilt()) return;

        m_Landscape->SetSprite(battle->GetStageBackTexture());
        const Vec2 natural = m_Landscape->NaturalSize();
        m_Landscape->SetSize(natural * (Screen::Bounds().Size().y / std::max(natural.y, 1.0f)));
    }

    Ref<Sprite> m_Landscape;
};

REGISTER_COMPONENT(BattleScenery);
