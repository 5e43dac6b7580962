#pragma once

#include "engine/scene/Component.h"

class MiniProgressBar;
class SpriteAnimator;

/// One monster of the idle game's pool: in play it walks up to the guard; out of play it waits off the screen.
class AdApp_MonsterAnimator : public Component {
public:
    void LoadCharacter(int heroCode);
    /// Rolls for a boss and starts afresh at the right edge.
    void Init(bool enterPlay);
    void Hit();
    /// Leaves play; `report` tells the game.
    void Destory(bool report, bool reachedGuard);
    bool IsBoss() const { return m_bBoss; }

    void Bind(Binder& layout) override;

    /// In play.
    bool m_bInit = false;

private:
    void Update() override;
    void MoveTo(Vec2 position);
    void ShowDamageLabel(float damage, bool critical);

    Ref<SpriteAnimator> m_Animator;
    Ref<MiniProgressBar> m_ProgressBar;
    Ref<Node> m_ExtraEffectArea;
    float m_fHP = 5;
    float m_fMaxHP = 5;
    bool m_bBoss = false;
};
