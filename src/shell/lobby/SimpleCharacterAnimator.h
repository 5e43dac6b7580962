#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class LEDBox;
class SpriteAnimator;

/// A hero standing in the lobby, who can be picked up, carried about and tapped.
class SimpleCharacterAnimator : public Component {
public:
    /// Serial 0 leaves the figure without a hero.
    void SetCharacterSID(int64_t heroSid);
    void SetCharacterCode(int heroCode, int costume);

    void Bind(Binder& layout) override;

private:
    void Update() override;

    void OnPressCharacter();
    void OnDragCharacter();
    void OnReleaseCharacter();
    void OnClickCharacter();

    Ref<SpriteAnimator> m_Animator;
    /// The figure and its badge, which rest at the origin.
    Ref<Node> m_Body;
    Ref<Node> m_Shadow;
    Ref<Node> m_LED;
    Ref<LEDBox> m_LEDBox;
    int64_t m_nHeroSID = 0;
    int m_nHeroCode = 0;
    int m_nHeroCostume = 0;
    bool m_bDrag = false;
};
