#pragma once

#include <vector>

#include "engine/animation/ClipLibrary.h"
#include "engine/scene/Component.h"

class AdApp_MonsterAnimator;
class AdApp_Weapon;
class SpriteAnimator;

/// The idle game's hero, who throws a weapon at the nearest monster for every touch.
class AdApp_CharacterAnimator : public Component {
public:
    /// Dresses the hero for the game's grade, and returns that figure.
    ClipLibraryPtr RefreshCharacter();
    void ShowShieldEffect();
    /// Recalls every weapon.
    void Clear();

    void Bind(Binder& layout) override;

private:
    void Start() override;
    void Update() override;
    void FireWeapon();
    Ref<AdApp_MonsterAnimator> GetTargetCharacter() const;

    Ref<SpriteAnimator> m_Animator;
    Ref<SpriteAnimator> m_ShieldEffect;
    Ref<SpriteAnimator> PunchEffect;
    std::vector<Ref<AdApp_Weapon>> m_WeaponList;
};
