/*
 * Takes one monster through its rounds: Init places it at the spawn point with full health, Update
 * walks it to the guard, Hit wears it down, and Destory hides it until the next Init. m_bInit
 * tells whether it is in play, and the game and the hero go by it when they spawn, aim and strike.
 * The object is reused, not freed.
 */
#include "minigames/idle/AdApp_MonsterAnimator.h"

#include "battle/units/effects/DamageLabel.h"
#include "data/SessionData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "minigames/idle/AdAppMain.h"
#include "minigames/idle/IdleRules.h"
#include "shell/AudioPlayer.h"
#include "shell/widgets/MiniProgressBar.h"

REGISTER_COMPONENT(AdApp_MonsterAnimator);

namespace {

constexpr float kSpawnX = 260;
constexpr float kWalkSpeed = 60;
constexpr float kGuardReach = 40;
constexpr float kKnockBack = 2;
constexpr float kLabelScale = 0.5f;
// Bigger numbers are more fun to watch.
constexpr float kShownDamageFactor = 142;

}  // namespace

void AdApp_MonsterAnimator::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_ProgressBar, m_ExtraEffectArea);
}

void AdApp_MonsterAnimator::LoadCharacter(int heroCode) {
    m_Animator->SetLibrary(SessionData::GetCharacterPrefabPath(eCharacterType::Monster, heroCode, 0));
}

void AdApp_MonsterAnimator::Init(bool enterPlay) {
    const int stage = AdAppMain::Instance().GetStage();
    // Rolled anew on each call, so a monster parked with false may turn out different when it
    // enters play.
    m_bBoss = Random::Game().Range(0, 100) < IdleRules::BossPercent(stage);
    m_bInit = enterPlay;
    m_fHP = m_fMaxHP = IdleRules::MonsterHealth(stage, m_bBoss);

    SetActive(enterPlay);
    GetNode().SetScale(m_bBoss ? 1 : 0.5f);
    MoveTo({kSpawnX, Random::Game().Range(-105.0f, 50.0f)});
    m_Animator->Play("Move_Side");
    m_Animator->SetClipFps(Clip::kFps * (m_bBoss ? 0.6f : 1));
    m_ProgressBar->SetPercent(100, false);
}

void AdApp_MonsterAnimator::Update() {
    if (!m_bInit) return;
    const Vec2 guard = AdAppMain::Instance().m_GuardChar->GetNode().Position();
    MoveTo(MoveTowards(GetNode().Position(), guard, kWalkSpeed * Time::Delta()));
    if (Distance(GetNode().Position(), guard) < kGuardReach) Destory(true, true);
}

void AdApp_MonsterAnimator::MoveTo(Vec2 position) {
    GetNode().SetPosition(position);
    // The lower it stands, the further in front it is drawn: y -105 gives 1105, and y 50 gives
    // 950.
    GetNode().SetSortOrder(1000 - ToInt32(position.y));
}

void AdApp_MonsterAnimator::Hit() {
    AdAppMain& game = AdAppMain::Instance();
    AudioPlayer::Instance().PlayEffect(game.m_DamageSoundClip_M);

    const bool critical = Random::Game().Range(1, 10) == 1;
    const auto damage = static_cast<float>(game.GetDamage() * (critical ? 2 : 1));
    m_fHP -= damage;
    // Only the label is scaled up: a real 10 shows as 1420.
    ShowDamageLabel(damage * kShownDamageFactor, critical);
    m_ProgressBar->SetPercent(m_fHP / m_fMaxHP * 100, true);
    MoveTo(GetNode().Position() + Vec2(kKnockBack, 0));

    // Less than 1 health left counts as dead. The last hit still earns its own pay below, on top
    // of the kill's.
    if (m_fHP < 1) Destory(true, false);
    game.AddCoin(false, IdleRules::kHitPay);
}

void AdApp_MonsterAnimator::ShowDamageLabel(float damage, bool critical) {
    const auto label = Layouts::Instantiate<DamageLabel>(
        critical ? "Effect/CharacterEffect/CriticalLabel" : "Effect/CharacterEffect/DamageLabel", *m_ExtraEffectArea);
    label->GetNode().SetPosition({0, 35});
    // Moved from the effect area to the game's node, so the label no longer depends on the area it
    // was placed in.
    label->GetNode().SetParent(AdAppMain::Instance().GetNode());
    label->GetNode().SetScale(kLabelScale);
    label->SetDamage(damage);
}

void AdApp_MonsterAnimator::Destory(bool report, bool reachedGuard) {
    m_bInit = false;
    // Reported before the move, as the coins fly from where the monster stands. Each report pays
    // for one monster, so it is meant for one that was in play until now.
    if (report) AdAppMain::Instance().OnMonsterKill(*this, reachedGuard);
    MoveTo({kSpawnX, 0});
    // Where it waits, a large monster would still peek onto the screen.
    SetActive(false);
}
