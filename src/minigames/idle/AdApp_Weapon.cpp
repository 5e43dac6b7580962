/*
 * Flies one thrown weapon from the hero to a monster and plays its hit. Fire sets the start, the
 * look and both flags; Update then steers towards the target each frame until some monster is in
 * reach. A hit clears only m_bMove, so the weapon stays busy while the hit clip plays, and the
 * completion callback set in Fire ends it through Destory.
 */
#include "minigames/idle/AdApp_Weapon.h"

#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "minigames/idle/AdAppMain.h"
#include "minigames/idle/AdApp_MonsterAnimator.h"

REGISTER_COMPONENT(AdApp_Weapon);

namespace {

constexpr float kSpeed = 480;
constexpr float kReach = 35;
constexpr Vec2 kAimOffset{0, 13};

}  // namespace

void AdApp_Weapon::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator);
}

Vec2 AdApp_Weapon::ResetPosition(eWeaponEffectType kind) {
    using enum eWeaponEffectType;
    switch (kind) {
        case Sword: return {-5, 25};
        case Hammer: return {-37.8f, 75.4f};
        case Lance: return {-55, 43};
        case Punch: return {-35, 55};
        case CannonBow:
        case BombBow: return {0, 50};
        case ForwardHit: return {-23, 25};
        case DoubleSword: return {-18, 35};
        default: break;
    }
    // These two tests rely on the declared order of the enum, so a new kind placed inside a range
    // takes that range's offset.
    if (kind >= DownHit && kind <= FireDownHit) return {-23, 45};
    if (kind >= XHit && kind <= Explosion) return {-25, 40};
    return {0, 15};
}

void AdApp_Weapon::Fire(AdApp_MonsterAnimator& target, Vec2 heroPosition) {
    const AdAppMain& game = AdAppMain::Instance();
    m_hTargetMonster = target;
    m_bFire = m_bMove = true;
    GetNode().SetPosition(heroPosition + ResetPosition(game.m_hHeroCode->hr_weapon_e()));
    SetActive(true);

    m_Animator->SetLibrary("Effect/Weapon/Long/" + game.GetCharacterWeapon());
    const std::string gradeClip = fmt::format("Level{}", game.GetGrade());
    m_Animator->PlayLooping(m_Animator->HasClip(gradeClip) ? gradeClip : "Level1");
    m_Animator->SetOnComplete([this](const std::string&) { Destory(); });
}

void AdApp_Weapon::Update() {
    if (!m_bMove) return;
    if (!m_hTargetMonster->m_bInit) return Destory();

    const Vec2 aim = m_hTargetMonster->GetNode().Position() + kAimOffset;
    GetNode().SetPosition(MoveTowards(GetNode().Position(), aim, kSpeed * Time::Delta()));
    // The first monster in list order that is closer than 35 takes the hit, be it the target or
    // not. At 60 frames a second a step is 480 / 60 = 8, well under that reach.
    for (const Ref<AdApp_MonsterAnimator>& monster : AdAppMain::Instance().m_MonsterList) {
        if (!monster->m_bInit || Distance(monster->GetNode().Position(), GetNode().Position()) >= kReach) continue;
        Hit();
        monster->Hit();
        return;
    }
}

void AdApp_Weapon::Hit() {
    m_bMove = false;
    m_Animator->PlayOnce("Hit");
}

void AdApp_Weapon::Destory() {
    m_bFire = m_bMove = false;
    SetActive(false);
}
