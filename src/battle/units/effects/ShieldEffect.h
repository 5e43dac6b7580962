/*
 * Declares a component that is coloured by SetColor and tied to a unit by
 * SetParticleSizeToCharacter, in either order.
 */
#pragma once

#include "battle/units/record/eShieldType.h"
#include "engine/scene/Component.h"

class CharacterAnimator;
class ParticleEmitter;
class Sprite;

/// The bubble around a shielded unit.
class ShieldEffect : public Component {
public:
    void SetColor(eShieldType type);
    void SetParticleSizeToCharacter(CharacterAnimator& actor);
    void SetSortOrder(int order) { GetNode().SetSortOrder(order); }

    void Bind(Binder& layout) override;

    eShieldType m_Type = eShieldType::None;

private:
    void Update() override;

    Ref<ParticleEmitter> m_Particle1;
    Ref<ParticleEmitter> m_Particle2;
    Ref<Sprite> m_Sprite;
    // Empty until SetParticleSizeToCharacter is called; Update tests it before following the
    // unit's sort order.
    Ref<CharacterAnimator> m_CharacterAnimator;
};
