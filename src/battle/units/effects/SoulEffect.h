#pragma once

#include "engine/scene/Component.h"

class SpriteAnimator;

/// The soul creature that rises from a unit whose barrier has broken, strikes if it is strong enough, and fades.
class SoulEffect : public Component {
public:
    void ShowSoulEffect(int heroCode, int soulGrade, Action onStrike);

    void Bind(Binder& layout) override;

private:
    Routine ShowSoulAnimation();
    Routine Rise();
    Routine Strike();
    Routine Fade();

    Ref<SpriteAnimator> m_Animator;
    Action m_AttackDelegate;
    int m_nSoulGrade = 0;
};
