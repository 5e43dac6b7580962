/*
 * Runs a unit's turn from StartAttack to OnCompleteTurn. Lasting effects tick first, then a dead
 * or held unit gives up its turn, and any other engages the nearest foe: a shooter at once, a
 * close-range unit after its run. Clip events and arriving weapons land the hits; the end of the
 * clip sends a close-range unit home, while a shooter waits for its last shot. A watchdog
 * restarted by each step of progress finishes attacks that stall. m_bStartTurn marks an open turn
 * and lets it be completed just once, whichever path gets there first.
 */
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/BattleHost.h"
#include "battle/units/Chance.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/effects/WeaponObject.h"
#include "battle/units/skills/SkillAudioClip.h"
#include "battle/units/skills/SkillController.h"
#include "data/SessionData.h"
#include "data/services/CrashServices.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"

namespace {

constexpr float kZoomStopMotion = 0.33f;
constexpr float kHeldTurnSeconds = 0.5f;
constexpr float kAttackWatchdogSeconds = 3.5f;
constexpr float kHitCheckSeconds = 0.3f;
constexpr int kHitChecks = 10;
constexpr float kRepeatedAttackRatio = 0.75f;

void Trace(const char* mark) {
    CrashServices::Get().SetLastLog(mark);
}

}  // namespace

void CharacterAnimator::InitEvent() {
    m_Animator->SetOnEvent([this](const std::string& text, float) { OnFrameEvent(text); });
    m_Animator->SetOnComplete([this](const std::string& clip) { OnClipComplete(clip); });
}

void CharacterAnimator::StartAttack(int attackLevel) {
    m_nMissAttackCnt = 0;
    m_nAttackCountCurrentTurn = 0;
    // Set before the early exits below, since OnCompleteTurn ignores a turn that isn't open.
    m_bStartTurn = true;
    // The last arrow of a soul attack, shot between turns, must not end this one.
    StopRoutine(&CharacterAnimator::CompleteTurnDelayed);
    Trace("S1");
    m_SkillController->ResetRainShot();
    TickDurability();
    // Tested after the tick, so a unit that is dead by then passes its turn on instead of
    // attacking.
    if (m_CharacterData->IsDead()) {
        OnCompleteTurn();
        Playing().m_Status = eCharacterStatus::Idle;
        return;
    }

    Trace("S2");
    if (IsRollans() && Playing().IS_FULL_SP()) {
        Util::CreatePrefab("Effect/Particle/DustEffect", *m_ExtraEffectArea_Bottom, {100 * GetDirectionValue(), 32});
    }
    Trace("S3");
    if (Playing().m_bIce || Playing().m_bStun || Playing().m_bPlantBomb) {
        StartRoutine(&CharacterAnimator::RemoveHoldTurnProcess);
        return;
    }
    Trace("S4");
    EngageNearest(attackLevel);
}

void CharacterAnimator::TickDurability() {
    // Both teams tick at the start of every unit's turn, so these effects are counted in units'
    // turns, not in rounds.
    if (const Ref<CharacterTeamManager> team = GetTeam()) team->CheckDurability();
    if (const Ref<CharacterTeamManager> team = GetTargetTeam()) team->CheckDurability();
}

void CharacterAnimator::EngageNearest(int attackLevel) {
    // Stays set while a hit is awaited; CompleteTurnDelayed polls it before ending the turn.
    m_bStartHit = true;
    const Unit target = GetTargetTeam() ? GetTargetTeam()->FindNearlyTarget(m_CharacterData) : nullptr;
    if (!target) {
        Log::Info("Target Not Found!");
        OnCompleteTurn();
        return;
    }

    Trace("S5");
    Playing().m_Status = eCharacterStatus::Attack;
    Playing().m_nAttackLevel = attackLevel;
    Trace("S6");
    Playing().SetTARGET(target);
    if (!IsCloseRange()) {
        Attack(true);
        return;
    }
    BattleHost::Get().PlayWalkEffectSound();
    // Not Move, which would set the normal clip speed and the Walk status.
    MoveAnimation();
    SetFast();
    Playing().m_Status = eCharacterStatus::Moving;
}

void CharacterAnimator::Attack(bool allowZoom) {
    SetNormalSpeed();
    Playing().m_Status = eCharacterStatus::Attack;
    Playing().m_bFirstAttack = true;
    RestartRoutine(&CharacterAnimator::CheckDelayedAttack);
    // Tells the watchdog and a late zoom that this attack's clip hasn't been started yet.
    m_bActAttack = false;

    const Action shout = [clip = m_AttackSoundClip] { SkillAudioClip::Play(clip); };
    // Repeated attacks pass false, so a volley zooms at most once, on its opening attack.
    if (allowZoom && Playing().IS_FULL_SP() && GetTeam()) {
        const Action strike = WhileAlive([this] {
            // The zoom may come late: after the watchdog has started the attack, or the unit has fallen.
            if (!m_bStartTurn || m_bActAttack) return;
            NoteProgress();
            ActAttack();
        });
        BattleHost::Get().ZoomToCharacter(GetNode(), GetTeam()->GetNode(), GetDirectionValue(), strike, {},
                                          kZoomStopMotion, {}, shout);
        return;
    }
    ActAttack();
    shout();
}

void CharacterAnimator::ActAttack() {
    AttackAnimation();
    if (SwingsEarly()) CreateWeapon({}, {}, false, false);
    ShowCurrentTurnEffect(false);
    m_bActAttack = true;
}

// A sword's arc starts with the swing; every other weapon shows as it strikes.
bool CharacterAnimator::SwingsEarly() const {
    return IsCloseRange() && Base().m_CharacterEffectType == eWeaponEffectType::Sword;
}

void CharacterAnimator::AttackAnimation() {
    m_Animator->Stop();
    // A boss that has been turned into a scarecrow has only the scarecrow's clips.
    const bool bossSkill = Base().IsBoss() && Playing().IS_FULL_SP() && m_Animator->HasClip("Skill_Side");
    m_Animator->PlayOnce(bossSkill ? "Skill_Side" : "Attack_Side");
}

void CharacterAnimator::OnFrameEvent(const std::string& text) {
    const bool extraHit = text == "Attack_Extra";
    if (text != "Attack" && !extraHit) return;
    // For an early swinger ActAttack has already made the weapon; another here would double it.
    if (!SwingsEarly()) CreateWeapon({}, {}, extraHit, false);

    const Unit target = Playing().TARGET();
    // A close-range hit lands on the clip's event; a shooter's lands in OnWeaponArrived.
    if (IsCloseRange() && target && target->ANIMATOR()) target->ANIMATOR()->OnHit(m_CharacterData, {}, extraHit);
}

void CharacterAnimator::OnClipComplete(const std::string& clip) {
    // The idle and move clips end nothing.
    if (!clip.starts_with("Attack_") && !clip.starts_with("Skill_")) return;
    if (m_SkillController->m_nAttackLoop > 0) {
        // A shooter repeats when its shot has landed, since the clip may well end first.
        if (IsCloseRange()) RepeatAttack();
        return;
    }
    Time::SetScale(SessionData::Instance().BASE_TIME_SCALE);
    OnAttackAnimatoinComplete();
}

void CharacterAnimator::RepeatAttack() {
    --m_SkillController->m_nAttackLoop;
    // Set, not multiplied: with two loops left, the three attacks deal 1, 0.75 and 0.75 of the
    // damage.
    Playing().m_fTemporaryDamageRatio = kRepeatedAttackRatio;
    Attack(false);

    const Ref<CharacterTeamManager> foes = GetTargetTeam();
    if (IsURRollans() && foes) {
        const Shared<DamageProcessor> splash = MakeShared<DamageProcessor>();
        splash->m_bExtraHit = true;
        splash->m_fDragonPointRatio = 0.3f;
        splash->SetCharacter(m_CharacterData, foes->GetFirstCharacter());
        foes->AttackToAllArea(Playing().TARGET(), splash, 0.5f, eSkillType::MultiShot, false, -0.04f);
    }
    ResetSkillPoint();
}

Ref<WeaponObject> CharacterAnimator::CreateWeapon(const Unit& target, Action onHit, bool extraHit, bool rainShot) {
    if (Base().m_CharacterEffectType == eWeaponEffectType::None || !GetTeam()) return {};
    NoteProgress();
    const Vec2 position = Is(HeroCodes::kMaelstrom) ? Vec2(40, 40) : GetNode().Position();
    const Ref<WeaponObject> weapon =
        Util::CreatePrefab("Effect/Weapon/WeaponObject", GetTeam()->GetNode(), position).GetComponent<WeaponObject>();
    const auto onArrival = [this, target, onHit = std::move(onHit), extraHit](WeaponObject& shot) {
        // Without a target of its own, the shot takes the unit's target as it is on arrival, not
        // at launch.
        OnWeaponArrived(shot, target ? target : Playing().TARGET(), extraHit);
        Invoke(onHit);
    };
    weapon->Init(m_CharacterData, WhileAlive(onArrival), target, rainShot);
    return weapon;
}

void CharacterAnimator::OnWeaponArrived(WeaponObject& weapon, const Unit& target, bool extraHit) {
    NoteProgress();
    const bool lands = !weapon.m_bBroken && target && target->ANIMATOR();
    if (lands) {
        target->ANIMATOR()->OnHit(m_CharacterData, weapon, extraHit);
    } else {
        // A shot that hits nobody must still report its hit as done.
        OnCompleteHit();
    }
    // The arrows of a soul attack, or of a turn that is over, end nothing.
    if (!m_bStartTurn || (!weapon.m_bBroken && !weapon.m_bLastHit)) return;
    if (m_SkillController->m_nAttackLoop > 0) {
        RepeatAttack();
    } else {
        StartRoutine(&CharacterAnimator::CompleteTurnDelayed);
    }
}

void CharacterAnimator::OnHit(const Unit& attacker, const Ref<WeaponObject>& weapon, bool extraHit) {
    const Shared<DamageProcessor> hit = SetDamage(attacker, weapon, extraHit);
    if (attacker && attacker->ANIMATOR()) SkillAudioClip::Play(attacker->ANIMATOR()->m_DamageSoundClip);
    if (m_CharacterData->IsDead()) {
        BattleHost::Get().ShakeCamera(false);
        return;
    }

    if (hit->m_bMiss) {
        ShowMissEffect();
    } else if (hit->m_bCritical || hit->m_bSkill) {
        BattleHost::Get().ShakeCamera(false);
    }
    // Cleared after SetDamage, so the first hit of a volley is worked out with the flag still set.
    // Attack sets it again.
    if (attacker) attacker->PLAYING_DATA.m_bFirstAttack = false;
}

void CharacterAnimator::OnAttackAnimatoinComplete() {
    // A shooter's turn hangs on its last shot, not on its clip.
    if (!IsCloseRange()) return;
    Playing().m_fTemporaryDamageRatio = 1;
    StopRoutine(&CharacterAnimator::CheckDelayedAttack);
    CheckThrowAndRelase();
    ComeBackPosition();
}

// Several volleys take longer than the watchdog waits, so each step of an attack winds it up again.
void CharacterAnimator::NoteProgress() {
    // Restarts a running watchdog but never starts one, so arrows shot between turns leave none
    // behind.
    if (IsRoutineRunning(&CharacterAnimator::CheckDelayedAttack)) {
        RestartRoutine(&CharacterAnimator::CheckDelayedAttack);
    }
}

// If the attack hasn't begun after 3.5 s and no zoom is showing, it is started without one and
// given another 3.5 s. An attack that has begun but made no progress in that time is wound up.
Routine CharacterAnimator::CheckDelayedAttack() {
    while (true) {
        co_await Seconds(kAttackWatchdogSeconds);
        // Its zoom may be queued behind those of several broken barriers.
        if (!m_bActAttack && BattleHost::Get().IsZooming()) continue;
        Log::Info("stop delayed");
        if (m_bActAttack) break;
        ActAttack();
    }
    if (IsCloseRange()) {
        OnAttackAnimatoinComplete();
    } else {
        // Its last shot is still to come, or lost; the unit must not stay in its attack pose.
        Idle();
        OnCompleteTurn();
    }
}

Routine CharacterAnimator::CompleteTurnDelayed() {
    // Idle would set a frozen unit moving again.
    if (!Playing().m_bIce) Idle();
    // Looks every 0.3 s, ten times: after 3 s the turn ends even if the hit was never reported, so
    // that the battle can't hang on it.
    for (int check = 0; check < kHitChecks; ++check) {
        co_await Seconds(kHitCheckSeconds);
        if (!GetTeam()) co_return;
        if (!m_bStartHit) {
            OnCompleteTurn();
            co_return;
        }
    }
    Log::Error("Turn Delay Over!");
    OnCompleteTurn();
}

Routine CharacterAnimator::RemoveHoldTurnProcess() {
    co_await Seconds(kHeldTurnSeconds);
    if (!GetTeam()) co_return;
    SetIce(false, true, true, kNormalIce);
    SetStun(false, true);
    // Comes after the stun is lifted because the blast may stun the unit anew; the other way
    // round, that stun would be gone at once.
    PlantBomb(false, {}, true);
    OnCompleteTurn();
}

void CharacterAnimator::OnCompleteTurn() {
    StopRoutine(&CharacterAnimator::CheckDelayedAttack);
    // Several paths can end the same turn; all but the first stop here, so the team is told once.
    if (!std::exchange(m_bStartTurn, false)) return;
    // A second wait for this turn's end would end the next turn instead.
    StopRoutine(&CharacterAnimator::CompleteTurnDelayed);
    m_bStartHit = false;
    Playing().m_fTemporaryDamageRatio = 1;
    m_SkillController->EndMultishot();
    const Ref<CharacterTeamManager> team = GetTeam();
    if (!team) return;

    CheckScareCrow();
    Invoke(team->OnCompleteCommand, *team);
    if (m_fAddSP_Reserve > 0) SetFury(m_fAddSP_Reserve);
    // The freeze held back during the turn gets a new roll and can fail. SetIce clears the reserve
    // itself.
    if (m_bIce_Reserve) SetIce(true, Chance::Roll() < CharacterTeamManager::ICE_RATIO, true, kNormalIce);
}
