/*
 * Tints the sprite and both particle emitters by shield type, and sorts the node one above its
 * character on every update. The character is known only after SetParticleSizeToCharacter; until
 * then the sort order is left alone.
 */
#include "battle/units/effects/ShieldEffect.h"

#include "battle/units/actor/CharacterAnimator.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(ShieldEffect);

namespace {

Color ColorOf(eShieldType type) {
    switch (type) {
        case eShieldType::Red: return Color::FromRgb(0xFF6B62);
        case eShieldType::Golden: return Color::FromRgb(0xFFD84A);
        case eShieldType::Green: return Color::FromRgb(0x7CEB6A);
        default: return Color::White;
    }
}

}  // namespace

void ShieldEffect::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Particle1, m_Particle2, m_Sprite);
}

void ShieldEffect::SetColor(eShieldType type) {
    m_Type = type;
    const Color color = ColorOf(type);
    // A Simple shield shows its particles alone, in the white that ColorOf gives to types without
    // a case.
    m_Sprite->SetActive(type != eShieldType::Simple);
    m_Sprite->SetColor(color);
    m_Particle1->SetStartColor(color.WithAlpha(0.3f));
    m_Particle2->SetStartColor(color.WithAlpha(0.3f));
}

void ShieldEffect::SetParticleSizeToCharacter(CharacterAnimator& actor) {
    m_CharacterAnimator = actor;
    actor.SetParticleSizeToCharacter(m_Particle1->GetNode());
    actor.SetParticleSizeToCharacter(m_Particle2->GetNode());
    // Called at once so that the sort order is right before the next regular update.
    Update();
}

void ShieldEffect::Update() {
    if (m_CharacterAnimator) SetSortOrder(m_CharacterAnimator->m_Animator->SortOrder() + 1);
}
