/*
 * Flies the arrow up from the start line, checks in every frame of the flight whether it sticks,
 * passes or has gone its whole way, and reports one score per shot to the game. FireArrow begins a
 * flight, and Update acts only in the Move state. Hit and Over both end it through Land, so the
 * Hit state also stands for a miss.
 */
#include "minigames/archery/ArrowObject.h"

#include "data/rules/MiniGameRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "minigames/archery/ArrowGameMain.h"
#include "shell/AudioPlayer.h"

REGISTER_COMPONENT(ArrowObject);

namespace {

constexpr float kRingWidth = 5.8f;
constexpr float kTargetRadius = 58;
/// The share of the way left that the arrow would cover in a second.
constexpr float kFlightRate = 5.5f;
constexpr float kNearEnough = 0.3f;
constexpr float kOvershoot = 10;
constexpr int kBeforeTarget = 25;
constexpr int kBehindTarget = 10;

}  // namespace

int ArrowObject::GetPoint(float offCentre) {
    // At 12 off centre, 12 / 5.8 gives 2 rings, so the score is kBullseye - 2.
    if (offCentre > kTargetRadius) return 0;
    return std::max(MiniGameRules::kBullseye - ToInt32(offCentre / kRingWidth), 1);
}

void ArrowObject::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_Game);
}

void ArrowObject::FireArrow() {
    m_State = eArrowState::Move;
    m_bHitOver = false;
    GetNode().SetWorldPosition(
        {m_Game->m_Character->GetNode().WorldPosition().x, m_Game->m_StartLine->WorldPosition().y});
    GetNode().SetSortOrder(kBeforeTarget);
    m_Animator->SetActive(true);
    m_Animator->Play("Fire");
    m_Game->m_Character->Play("Shoot");
    AudioPlayer::Instance().PlayEffect(AudioPlayer::m_Bow_Shot);
}

void ArrowObject::Idle() {
    m_State = eArrowState::Idle;
    m_Animator->SetActive(false);
    m_Game->m_Character->Play("Idle");
}

void ArrowObject::Update() {
    if (m_State != eArrowState::Move) return;
    // Each frame covers a share of the way left, so the arrow nears m_DeadLine without quite
    // reaching it; hence kNearEnough in the tests below.
    GetNode().SetY(Lerp(GetNode().Position().y, m_Game->m_DeadLine->Position().y, kFlightRate * Time::Delta()));

    // IsHitOver stays true beyond the target, so IsOver must be asked before it, or a miss would
    // never end.
    if (IsHit()) {
        Hit();
        m_Game->AddPoint(GetPoint(OffCentre()));
    } else if (IsOver()) {
        Over();
        m_Game->AddPoint(0);
    } else if (IsHitOver()) {
        // From here the shot is a miss: IsHit stays false even if the centre comes back in line.
        m_bHitOver = true;
        GetNode().SetSortOrder(kBehindTarget);
    }
}

float ArrowObject::OffCentre() const {
    return std::abs(GetNode().WorldPosition().x - m_Game->m_DartLine->WorldPosition().x);
}

bool ArrowObject::IsHit() const {
    return !m_bHitOver && IsHitOver() && OffCentre() < kTargetRadius;
}

bool ArrowObject::IsHitOver() const {
    return GetNode().Position().y > m_Game->m_TargetLine->Position().y + kOvershoot - kNearEnough;
}

bool ArrowObject::IsOver() const {
    return GetNode().Position().y > m_Game->m_DeadLine->Position().y - kNearEnough;
}

void ArrowObject::Hit() {
    Land();
    m_Animator->Play("Hit");
    // The hit is noticed more than 9.7 above the target line, so the arrow is set back onto it.
    GetNode().SetY(m_Game->m_TargetLine->Position().y);
}

void ArrowObject::Over() {
    Land();
    m_Animator->SetActive(false);
}

void ArrowObject::Land() {
    m_fHitTime = 0;
    m_State = eArrowState::Hit;
    m_Game->m_Character->Play("Idle");
}
