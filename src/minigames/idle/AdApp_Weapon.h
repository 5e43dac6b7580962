#pragma once

#include "data/enums/eWeaponEffectType.h"
#include "engine/scene/Component.h"

class AdApp_MonsterAnimator;
class SpriteAnimator;

/// One of the idle hero's weapons: it flies at a monster and hits the first that it meets.
class AdApp_Weapon : public Component {
public:
    void Fire(AdApp_MonsterAnimator& target, Vec2 heroPosition);
    /// Recalls it.
    void Destory();

    void Bind(Binder& layout) override;

    /// Busy, from the throw until the hit has faded.
    bool m_bFire = false;

private:
    /// Where a throw starts, from the hero's feet.
    static Vec2 ResetPosition(eWeaponEffectType kind);

    void Update() override;
    void Hit();

    Ref<SpriteAnimator> m_Animator;
    Ref<AdApp_MonsterAnimator> m_hTargetMonster;
    bool m_bMove = false;
};
