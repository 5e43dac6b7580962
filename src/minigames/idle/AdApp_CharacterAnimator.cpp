/*
 * Turns each new touch into a throw: Update calls FireWeapon, which takes a weapon that is not in
 * flight and sends it at the nearest monster in play. The game calls in to dress the hero, to show
 * the shield effect when a monster gets to the guard, and to recall the weapons at a stage's end.
 * Nothing is thrown before the game has started.
 */
#include "minigames/idle/AdApp_CharacterAnimator.h"

#include "data/SessionData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "minigames/idle/AdAppMain.h"
#include "minigames/idle/AdApp_MonsterAnimator.h"
#include "minigames/idle/AdApp_Weapon.h"
#include "shell/AudioPlayer.h"

REGISTER_COMPONENT(AdApp_CharacterAnimator);

namespace {

constexpr float kThrowClipSpeed = 4;

}  // namespace

void AdApp_CharacterAnimator::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_ShieldEffect, PunchEffect, m_WeaponList);
}

void AdApp_CharacterAnimator::Start() {
    // FireWeapon speeds the clip up fourfold, so the speed is put back along with the idle pose.
    m_Animator->SetOnComplete([this](const std::string&) {
        m_Animator->Play("Idle_Side");
        m_Animator->SetClipFps(Clip::kFps);
    });
}

ClipLibraryPtr AdApp_CharacterAnimator::RefreshCharacter() {
    const AdAppMain& game = AdAppMain::Instance();
    m_Animator->SetLibrary(
        SessionData::GetCharacterPrefabPath(eCharacterType::Leader, game.GetHero(), game.GetGrade()));
    m_Animator->Play("Idle_Side");
    return m_Animator->Library();
}

void AdApp_CharacterAnimator::Update() {
    if (!AdAppMain::Instance().IsStart()) return;
    // Three fingers set down in one frame throw three times; a finger held or moved throws
    // nothing.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began) FireWeapon();
    }
}

void AdApp_CharacterAnimator::FireWeapon() {
    m_Animator->Play("Attack_Side");
    m_Animator->SetClipFps(kThrowClipSpeed * Clip::kFps);

    const auto idle = std::ranges::find_if(m_WeaponList, [](const auto& weapon) { return !weapon->m_bFire; });
    // With every weapon out, the swing and the sound still play. With a weapon at hand but no
    // monster in play, the method ends before the sound.
    if (idle != m_WeaponList.end()) {
        const Ref<AdApp_MonsterAnimator> target = GetTargetCharacter();
        if (!target) return;
        (*idle)->Fire(*target, m_Animator->GetNode().Position());
    }
    AudioPlayer::Instance().PlayEffect(AdAppMain::Instance().m_AttackSoundClip);
}

Ref<AdApp_MonsterAnimator> AdApp_CharacterAnimator::GetTargetCharacter() const {
    Ref<AdApp_MonsterAnimator> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const Ref<AdApp_MonsterAnimator>& monster : AdAppMain::Instance().m_MonsterList) {
        const float distance = Distance(monster->GetNode().Position(), m_Animator->GetNode().Position());
        // Of two monsters equally near, the first in the list stays the target.
        if (!monster->m_bInit || distance >= shortest) continue;
        nearest = monster;
        shortest = distance;
    }
    return nearest;
}

void AdApp_CharacterAnimator::ShowShieldEffect() {
    for (const Ref<SpriteAnimator>& effect : {m_ShieldEffect, PunchEffect}) {
        effect->SetActive(true);
        effect->Play();
        // Captured by value, so each effect can still hide itself after the loop's list is gone.
        effect->SetOnComplete([effect](const std::string&) { effect->SetActive(false); });
    }
}

void AdApp_CharacterAnimator::Clear() {
    for (const Ref<AdApp_Weapon>& weapon : m_WeaponList) weapon->Destory();
}
