/*
 * Collects points into a gauge and, when it is full, spends them on a dragon attack. OnFireSkill
 * checks both teams and hands the camera zoom three steps: the creature's spin, its cry and the
 * call of the dragon. CallDragon then places the dragon by the target team, and the breath either
 * strikes that team or is blocked. The points are the source of the gauge, and the percent is
 * worked out from them.
 */
#include "battle/flow/creature/TobbleSkillButton.h"

#include "battle/flow/Trace.h"
#include "battle/flow/creature/TobbleAnimator.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/Chance.h"
#include "battle/units/dragon/DragonSkill.h"
#include "data/Util.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(TobbleSkillButton);

namespace {

constexpr float kLimitedDeckShare = 0.7f;
constexpr float kFillSpeed = 4;
constexpr float kCallHoldTime = 0.65f;
constexpr Vec2 kDragonPlace{100, -10};
constexpr float kDragonScale = 1.1f;
/// The highest roll with which Kestrel cuts the dragon's breath apart.
constexpr int kBlockRoll = 4500;

// The long spin leads into the attack clip through the complete event. The event is emptied first,
// or the end of the attack clip would start another attack.
void StartCalling(const Ref<TobbleAnimator>& creature) {
    Trace("OnFireSkill3");
    creature->SpinLong();
    creature->SetCompleteEvent([creature] {
        creature->SetCompleteEvent({});
        creature->Skill();
    });
    creature->ShowDragonSkillEffect();
}

void Strike(const Ref<CharacterTeamManager>& team, const Ref<CharacterTeamManager>& target, DragonSkill& dragon) {
    Trace("OnFireSkill6");
    PlayDungeon& battle = PlayDungeon::Instance();
    battle.ShakeCamera(true);
    target->AttackDragonSkill(team, dragon.GetDragonSkillValue(team->IsDeckLimit(), team->IsOpponentTeam()));
    battle.PlayDragonFire();
}

void CallDragon(const Ref<CharacterTeamManager>& team) {
    Trace("OnFireSkill5");
    // This runs later than the button press, so the teams are checked again.
    if (!team || !team->GetTargetTeam()) return;
    const Ref<CharacterTeamManager> target = team->GetTargetTeam();
    // Mirrors the dragon across x only: for a target facing -1, the place (100, -10) becomes
    // (-100, -10) and the scale (1.1, 1.1) becomes (-1.1, 1.1).
    const Vec2 facing{target->GetDirectionValue(), 1};
    Node& node = Util::CreatePrefab("Character/Dragon", target->GetNode(),
                                    kDragonPlace * facing + Vec2(0, target->GetDrop()), facing * kDragonScale);
    const auto dragon = node.GetComponentInChildren<DragonSkill>();
    PlayDungeon::Instance().PlayDragonVoice();

    // Decided before the dragon starts, since it must be told of the failure beforehand. The roll
    // is made only if the blocking unit is alive.
    const bool blocked = target->IsLiveURRollans() && Chance::Roll() <= kBlockRoll;
    if (blocked) dragon->SetFail();
    // Captures by value because it runs after this function has returned. A blocked breath shows
    // the effect and deals no damage.
    const auto onBreath = [=] {
        if (!team || !target) return;
        blocked ? target->ShowRollansEffect() : Strike(team, target, *dragon);
    };
    dragon->ShowDragonSkill(onBreath, team->IsOpponentTeam(), team->IsDeckLimit());
}

}  // namespace

void TobbleSkillButton::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_SkillButton, m_SkillLabel, m_ButtonEffect);
    BIND_ACTIONS(layout, OnFireSkill);
}

void TobbleSkillButton::Init(const Ref<CharacterTeamManager>& team) {
    m_Team = team;
    // With no team the ratio stays as it was, 1 at first.
    if (team) m_fAddRatio = team->GetDragonPointRatio();
    Clear();
}

// For example, 200 points on a limited deck become 140, and with a ratio of 1.5 they add 210 of
// the 1000 needed, or 21 percent.
void TobbleSkillButton::AddPoint(float points, bool bUseAddRatio) {
    if (m_Team && m_Team->IsDeckLimit()) points *= kLimitedDeckShare;
    m_fSkillPoint += bUseAddRatio ? points * m_fAddRatio : points;
    SetProgress(ToInt32(m_fSkillPoint / m_fMaxPoint * kFull));
}

// Changes only what is shown and whether the skill is ready. The points stay, so the next AddPoint
// works the percent out from them again.
void TobbleSkillButton::SetProgress(int percent) {
    m_nProgress = std::min(percent, kFull);
    m_ButtonEffect->SetActive(IsFull());
    m_SkillLabel->SetText(ToText(m_nProgress) + "%");
}

void TobbleSkillButton::Clear() {
    m_fSkillPoint = 0;
    SetProgress(0);
}

void TobbleSkillButton::MaxTest() {
    m_fSkillPoint = m_fMaxPoint;
    SetProgress(kFull);
}

void TobbleSkillButton::Update() {
    const float share = static_cast<float>(m_nProgress) / kFull;
    // Closes part of the remaining gap each frame, 8 percent of it at 0.02 seconds, so the picture
    // trails behind the real percent.
    m_SkillButton->SetFillAmount(Lerp(m_SkillButton->FillAmount(), share, kFillSpeed * Time::Delta()));
}

bool TobbleSkillButton::CanFire() const {
    if (!m_Team || !m_Team->m_TobbleAnimator || m_Team->m_TeamStatus == eTeamStatus::Moving) return false;
    const auto target = m_Team->GetTargetTeam();
    return target && m_Team->GetLiveCount() > 0 && target->GetLiveCount() > 0;
}

void TobbleSkillButton::OnFireSkill() {
    Trace("OnFireSkill1");
    if (!IsFull()) return;
    // A refused call keeps the gauge full, so the player can try again.
    if (!CanFire()) return MainScene::Instance().ShowSimpleMessage(GetString("MSG_UNABLE_TOBBLE_SKILL"));

    Trace("OnFireSkill2");
    const Ref<TobbleAnimator> creature = m_Team->m_TobbleAnimator;
    const auto cry = [creature] {
        Trace("OnFireSkill4");
        if (creature) creature->PlaySkillSound();
    };
    PlayDungeon::Instance().ZoomToCharacter(
        creature->GetNode(), m_Team->GetNode(), m_Team->GetDirectionValue(), [creature] { StartCalling(creature); },
        [team = m_Team] { CallDragon(team); }, kCallHoldTime, creature->m_Animator, cry);
    // Emptied as soon as the call begins, so a second press during the zoom does nothing and
    // points won meanwhile count towards the next call.
    Clear();
}
