#pragma once

#include <string>

#include "engine/scene/Component.h"

class CharacterAnimator;
class Label;

/// A number or a word that floats up from a unit. Labels of one unit stack; without a unit it stays where it was put.
class DamageLabel : public Component {
public:
    void SetDamage(float number, CharacterAnimator* actor = nullptr);
    void SetHilling(float number, CharacterAnimator* actor = nullptr);
    void SetSkillPoint(float number, CharacterAnimator* actor = nullptr);
    void SetText(const std::string& text, CharacterAnimator* actor = nullptr);

    void Bind(Binder& layout) override;

    /// A layout has one of the two.
    Ref<Label> m_NumberLabel;
    Ref<Label> m_TextLabel;

private:
    void OnDestroy() override;
    void Reposition(CharacterAnimator* actor);

    Ref<CharacterAnimator> m_Animator;
};
