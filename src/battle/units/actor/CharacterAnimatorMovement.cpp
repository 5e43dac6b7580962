/*
 * Moves a unit between its place in the team and its target, one frame's step at a time, with the
 * clip, facing and draw order to match. StepToTarget ends its run by calling Attack; StepToBase
 * ends the way home by going idle and, after an attack, by starting the wait for the turn's end.
 * Positions are local to the team's node, so a target's place must be converted before it can be
 * used. A throw swaps the unit's base position for its landing spot, and that swap has to be
 * undone before the unit heads home.
 */
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "engine/animation/SpriteAnimator.h"

namespace {

constexpr float kWalkSpeed = 180;
constexpr float kRunSpeed = 360;
/// The share of the way to its target that a unit covers in a second, were it not to slow down.
constexpr float kChargeRate = 5;
/// Near enough to strike, and far enough for the two figures not to hide each other.
constexpr float kReach = 50;
/// How far behind the middle of the field a thrown unit lands.
constexpr float kThrownX = 163;
constexpr int kBodySortOrder = 1005;

}  // namespace

void CharacterAnimator::Idle() {
    SetNormalSpeed();
    m_Animator->PlayLooping("Idle_Side");
    if (GetTeam()) SetDirection(GetTeam()->GetDirection());
    Playing().m_Status = eCharacterStatus::Idle;
    UpdateProgressBars();
}

void CharacterAnimator::Move() {
    SetNormalSpeed();
    Playing().m_Status = eCharacterStatus::Walk;
    MoveAnimation();
}

void CharacterAnimator::MoveAnimation() {
    m_Animator->PlayLooping("Move_Side");
}

void CharacterAnimator::GoBasePosition() {
    // Any status but ComeBack makes StepToBase walk and leave the turn alone.
    Playing().m_Status = eCharacterStatus::Reposition;
    MoveAnimation();
}

void CharacterAnimator::ComeBackPosition() {
    SetFast();
    if (GetTeam()) SetCombeackDirection(GetTeam()->GetDirection());
    Playing().m_Status = eCharacterStatus::ComeBack;
    MoveAnimation();
}

void CharacterAnimator::SetFast() {
    // Doubles the clip's frame rate, not the speed of travel; Idle, Move and Attack put it back.
    m_Animator->SetClipFps(m_fDefaultClipFPS * 2);
}

void CharacterAnimator::SetNormalSpeed() {
    m_Animator->SetClipFps(m_fDefaultClipFPS);
}

void CharacterAnimator::SetDirection(eTeamDir side) {
    m_Animator->SetFlipX(side != eTeamDir::RIGHT);
}

void CharacterAnimator::SetCombeackDirection(eTeamDir side) {
    // The opposite flip to SetDirection, so that the unit faces the way it runs.
    m_Animator->SetFlipX(side == eTeamDir::RIGHT);
}

Vec2 CharacterAnimator::GetTargetPosition(const Unit& target) const {
    if (!target || !target->ANIMATOR() || !target->PLAYING_DATA.m_Team || !GetTeam()) return {};
    const Vec2 teamGap = target->PLAYING_DATA.m_Team->GetNode().Position() - GetTeam()->GetNode().Position();
    // With this team at x = -200 and the target's at 200, a foe based at -60 stands at 340 in this
    // unit's space. Being the base position, it ignores any step the foe has taken away from it.
    return target->PLAYING_DATA.m_BasePosition + teamGap;
}

Vec2 CharacterAnimator::GetTargetWorldPosition(const Unit& target) {
    return target && target->ANIMATOR() ? target->ANIMATOR()->m_ExtraEffectArea->WorldPosition() : Vec2();
}

void CharacterAnimator::SetSpriteSortingOrder(const Ref<SpriteAnimator>& sprite, int offset) {
    // The lower a unit stands, the larger its order: y = -12.5 gives 1005 + 125 = 1130 before
    // direction and offset, y = 20 gives 805.
    const int order = kBodySortOrder + ToInt32(GetNode().Position().y * -10) + ToInt32(GetDirectionValue());
    (sprite ? sprite : m_Animator)->SetSortOrder(order + offset);
    if (!sprite) m_FullSPEffect->SetSortOrder(order + offset + 1);
}

void CharacterAnimator::StepToTarget() {
    const Vec2 goal = GetTargetPosition(Playing().TARGET());
    // A 0.02 s frame covers a tenth of what is left: 40 of 400, then 36 of 360. The approach slows
    // down but still gets within kReach.
    GetNode().SetPosition(Lerp(GetNode().Position(), goal, Time::Delta() * kChargeRate));
    SetSpriteSortingOrder();
    if (Distance(GetNode().Position(), goal) < kReach) Attack(true);
}

void CharacterAnimator::StepToBase() {
    const Ref<CharacterTeamManager> team = GetTeam();
    if (team && team->IsSecondCharacterMode(m_CharacterData)) {
        Playing().m_Status = eCharacterStatus::Idle;
        return;
    }

    // Must come before home is read, or a thrown unit would settle on its landing spot.
    CheckThrowAndRelase();
    const bool afterAttack = Playing().m_Status == eCharacterStatus::ComeBack;
    const Vec2 home = Playing().m_BasePosition;
    const Vec2 next = MoveTowards(GetNode().Position(), home, (afterAttack ? kRunSpeed : kWalkSpeed) * Time::Delta());
    const bool arrived = Distance(next, home) < 1;
    // Snaps to the exact spot, so that small errors don't add up over the turns.
    GetNode().SetPosition(arrived ? home : next);
    SetSpriteSortingOrder();
    if (!arrived) return;

    Playing().m_BaseWorldPosition = GetNode().WorldPosition();
    Playing().m_Status = eCharacterStatus::Idle;
    if (afterAttack) {
        StartRoutine(&CharacterAnimator::CompleteTurnDelayed);
    } else if (!team || team->m_TeamStatus != eTeamStatus::Moving) {
        Idle();
    }
}

void CharacterAnimator::ThrowCharacter() {
    // A second throw would overwrite the backup with the first landing spot, and the true base
    // would be lost.
    if (m_bIsThrow || !GetTargetTeam()) return;
    m_bIsThrow = true;
    GetNode().SetX(-kThrownX * GetTargetTeam()->GetDirectionValue());
    Playing().m_BasePosition_Backup = std::exchange(Playing().m_BasePosition, GetNode().Position());
}

void CharacterAnimator::CheckThrowAndRelase() {
    if (std::exchange(m_bIsThrow, false)) Playing().m_BasePosition = Playing().m_BasePosition_Backup;
}
