#pragma once

#include <functional>

#include "battle/units/record/CharacterData.h"
#include "engine/scene/Component.h"

class SpriteAnimator;

/// The visible part of an attack: a slash in front of a close fighter, or a shot that flies to its target.
class WeaponObject : public Component {
public:
    using OnHit = std::function<void(WeaponObject&)>;

    /// The levels of a special shot: one adds to a critical blow, the other nibbles at the gauge.
    static constexpr int kSharpShot = 1;
    static constexpr int kDrainingShot = 3;
    static constexpr float kGravity = 1100;

    /// Without a target it goes for the shooter's current one. `onHit` runs once, when a shot arrives or shatters.
    void Init(const Unit& shooter, OnHit onHit, const Unit& target, bool rainShot);
    void SetTargetCharacterData(const Unit& target) { m_TargetData = target; }
    /// Measures the way to the target, a third of which a shot covers before it shatters.
    void CalcDistance(float ratio);
    /// Moves a new shot to where it falls from.
    void DropFrom(Vec2 position);
    /// The launch that carries a shot from one point to the other; none if that angle cannot reach it.
    static std::optional<Vec2> GetVelocity(Vec2 from, Vec2 to, float degrees);

    void Bind(Binder& layout) override;

    /// Its hit ends the attack.
    bool m_bLastHit = true;
    /// Its hit fills the gauges.
    bool m_bSkillPoint = true;
    bool m_bFast = false;
    float m_fDamageRatio = 1;
    int m_nRainShotIdx = 0;
    bool m_bBroken = false;
    /// A partner's cannon ball in place of an arrow.
    bool m_bSpecificShot = false;
    int m_nSpecificWeaponLevel = 0;

private:
    void Update() override;

    eWeaponEffectType Art() const;
    bool IsShot() const;
    void RollPartnerBonuses(bool rainShot);
    void ResetPosition();
    void CheckFlip();
    void PlayArt();
    void Fire();
    Vec2 Aim() const;
    void Fly(Vec2 aim);
    void Arrive();
    Routine IceBrokenProcess();

    Ref<SpriteAnimator> m_Animator;
    Unit m_CharacterData;
    Unit m_TargetData;
    OnHit OnHitWeapon;
    eWeaponEffectType m_hSpecificWeaponEffectType = eWeaponEffectType::None;
    bool m_bMove = false;
    bool m_bParabola = false;
    bool m_bReserveBroken = false;
    float m_fTargetDistance = 0;
    /// Of a shot in an arc.
    Vec2 m_hVelocity;
};
