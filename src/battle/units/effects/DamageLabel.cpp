/*
 * Writes a number or a text into a label after shifting the node by a count that all labels of one
 * actor share. The setters raise that count through Reposition, and OnDestroy lowers it again.
 */
#include "battle/units/effects/DamageLabel.h"

#include "battle/units/actor/CharacterAnimator.h"
#include "engine/core/Random.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(DamageLabel);

void DamageLabel::Bind(Binder& layout) {
    BIND_OPTIONAL(layout, m_NumberLabel, m_TextLabel);
}

void DamageLabel::SetDamage(float number, CharacterAnimator* actor) {
    Reposition(actor);
    m_NumberLabel->SetText(ToText(ToInt64(number)));
}

void DamageLabel::SetHilling(float number, CharacterAnimator* actor) {
    Reposition(actor);
    m_NumberLabel->SetText("+" + ToText(ToInt64(number)));
}

void DamageLabel::SetSkillPoint(float number, CharacterAnimator* actor) {
    Reposition(actor);
    // A negative number brings its own minus sign, and zero gets no sign.
    m_NumberLabel->SetText((number > 0 ? "+" : "") + ToText(ToInt32(number)));
}

void DamageLabel::SetText(const std::string& text, CharacterAnimator* actor) {
    Reposition(actor);
    m_TextLabel->SetText(text);
}

void DamageLabel::Reposition(CharacterAnimator* actor) {
    m_Animator = actor;
    if (!actor) return;
    // The first label counts as 1 and moves by 50 - 35 = 15, the second by -20, the third by -55.
    const int stacked = ++actor->DAMAGE_LABEL_INSTANCE_COUNT;
    GetNode().SetPosition(GetNode().Position() + Vec2(Random::Cosmetic().Range(0.0f, 30.0f), 50 - 35 * stacked));
}

void DamageLabel::OnDestroy() {
    if (m_Animator && m_Animator->DAMAGE_LABEL_INSTANCE_COUNT > 0) --m_Animator->DAMAGE_LABEL_INSTANCE_COUNT;
}
