#pragma once

#include "engine/scene/Component.h"

class SpriteAnimator;

/// A parade of one leader's costumes for filming, which the S key starts.
class PromotionView : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void Update() override;
    Routine ShowCharacterRolling();
    void Sparkle();

    Ref<SpriteAnimator> m_Animator;
    Ref<SpriteAnimator> m_Effect;
    int m_nCharacterCode = 2000;
};
