/*
 * Puts one unit of a battle on the screen, with its figure, voices, gauges, tooltip and turn
 * marks. SetCharacterData stores the unit first, because the setup steps after it all read from
 * it. From then on Update moves the figure according to the unit's status, and UpdateProgressBars
 * brings the gauges in line with its points. The team, the opposing team and the second hero are
 * looked up through the unit each time, so they are empty as long as there is no unit or no team.
 */
#include "battle/units/actor/CharacterAnimator.h"

#include "battle/flow/creature/HeadSlotNumber.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/BattleHost.h"
#include "battle/units/actor/VoiceClips.h"
#include "battle/units/skills/SkillController.h"
#include "battle/units/skills/SkillTooltip.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "shell/GetString.h"
#include "shell/widgets/MiniProgressBar.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(CharacterAnimator);

namespace {

/// As a share of the whole figure.
constexpr float kBossChestHeight = 0.4f;

}  // namespace

void CharacterAnimator::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_MainBodyArea, m_ExtraEffectArea, m_ExtraEffectArea_Bottom, m_HeadObject, m_Marker,
                m_MagicCircle, m_FullSPEffect, m_Shadow, m_BarArea, m_SlotNumber, m_ProgressBar_HP, m_ProgressBar_SP,
                m_ProgressBar_TP, m_SkillController, m_SoulSkillController);
    BIND_ACTIONS(layout, OnShowCharacterTooltip);
}

// The unit must not be empty, as the first step already reads its costume and scale. The figure
// comes before the gauges, since the fury effect takes its sort order from the animator.
void CharacterAnimator::SetCharacterData(const Unit& unit) {
    m_CharacterData = unit;
    InitAnimator();
    InitProgressBar();
    InitEvent();
    InitTooltip();
}

void CharacterAnimator::Update() {
    if (!m_CharacterData) return;
    switch (Playing().m_Status) {
        case eCharacterStatus::Moving: StepToTarget(); break;
        case eCharacterStatus::Reposition:
        case eCharacterStatus::ComeBack: StepToBase(); break;
        default: break;
    }
    // Runs on top of any step taken above. Ice wins over a stun: a frozen unit keeps still.
    if (Playing().m_bStun && !Playing().m_bIce) WobbleStunned();
}

Ref<CharacterTeamManager> CharacterAnimator::GetTeam() const {
    return m_CharacterData ? Playing().m_Team : nullptr;
}

Ref<CharacterTeamManager> CharacterAnimator::GetTargetTeam() const {
    const Ref<CharacterTeamManager> team = GetTeam();
    return team ? team->GetTargetTeam() : nullptr;
}

// A `SID` of 0 or less means that there is no second hero to look for.
Unit CharacterAnimator::GetSecondCharacterData() const {
    const Ref<CharacterTeamManager> team = GetTeam();
    return team && Base().SID > 0 ? team->GetSecondCharacterData(Base().SID) : nullptr;
}

// Without a team the answer is -1.
float CharacterAnimator::GetDirectionValue() const {
    const Ref<CharacterTeamManager> team = GetTeam();
    return team ? team->GetDirectionValue() : -1;
}

bool CharacterAnimator::IsUR(int heroCode) const {
    return Is(heroCode) && Base().Rare == CHeroData::kTopRarity;
}

void CharacterAnimator::InitAnimator() {
    InitCostume();
    Idle();
    if (const Ref<CharacterTeamManager> team = GetTeam()) {
        // The button belongs to the whole team, so each unit that is set up fetches it again for
        // the same side.
        team->m_TobbleSkillButton = BattleHost::Get().GetTobbleSkillButton(team->GetDirection() == eTeamDir::LEFT);
    }
    const VoiceClips voice = VoiceClips::Of(*Base().m_HeroCode, Base().Costume);
    m_AttackSoundClip = voice.attack;
    m_DamageSoundClip = voice.hit;
    m_DieSoundClip = voice.die;
}

void CharacterAnimator::InitCostume() {
    m_Animator->SetLibrary(m_CharacterData->path());
    m_Animator->SetActive(true);
    SetScale(GetScale());
    // Read after the library is set, so that it is the rate of this costume's own clip.
    m_fDefaultClipFPS = m_Animator->ClipFps();
}

// The stored scale is in tenths: 18 gives 1.8.
float CharacterAnimator::GetScale() const {
    return Base().m_fScale / 10;
}

// The extras are added in here, so callers pass the plain scale. A second hero given 1.0 is drawn
// at 1.1. The shadow, the head and a boss's bars follow the enlarged value.
void CharacterAnimator::SetScale(float scale) {
    if (Base().IsSecondHero()) scale += 0.1f;
    if (Is(HeroCodes::kRowan) && Base().Costume == kRowanSkillCostume) scale += 0.5f;
    m_Animator->GetNode().SetScale(scale);
    m_Shadow->SetScale(scale);
    // For a size of 20 and a scale of 1.8 the head sits at 20 * 1.8 * 4.5 = 162, and a boss's
    // effects at 0.4 of that, 64.8.
    const float height = scale * GetCharacterSize().y * 4.5f;
    m_HeadObject->SetPosition({0, height});
    if (!Base().IsBoss()) return;

    // Numbers and blasts belong on a boss's chest, far above that of any other figure.
    m_ExtraEffectArea->SetY(height * kBossChestHeight);
    m_BarArea->SetScale({2 * scale, scale});
}

// This is the far corner of the sprite as seen from its origin, not its full extent. Bounds with a
// centre at 0.5 and a height of 1 give 0.5 + 0.5 = 1, times 55 and the node's scale; whatever lies
// below the origin does not count. With no library there are no bounds to read, so a size of 1 by
// 1 stands in.
Vec2 CharacterAnimator::GetCharacterSize() const {
    if (!m_Animator->Library()) return {1, 1};
    const Rect bounds = m_Animator->SpriteBounds();
    return (bounds.Center() + bounds.Size() / 2) * 55 * GetNode().Scale().y;
}

void CharacterAnimator::InitProgressBar() {
    m_ProgressBar_HP->SetColor(eProgressBarColor::Red);
    m_ProgressBar_SP->SetColor(eProgressBarColor::Blue);
    m_ProgressBar_TP->SetColor(eProgressBarColor::Green);
    UpdateProgressBars();
}

void CharacterAnimator::UpdateProgressBars() {
    if (!m_CharacterData) return;
    m_ProgressBar_HP->SetPercent(m_CharacterData->GetHPRatio() * 100, true);
    m_ProgressBar_SP->SetPercent(Playing().SP_POINT(), true);

    // The gauge shows only while there is a barrier, and its share is worked out only then: 30
    // points of 120 fill it to 25 percent.
    const bool hasBarrier = Playing().m_fTP > 0;
    m_ProgressBar_TP->SetActive(hasBarrier);
    if (hasBarrier) m_ProgressBar_TP->SetPercent(Playing().m_fTP / static_cast<float>(Base().MaxTP) * 100, true);

    m_FullSPEffect->SetActive(Playing().IS_FURY());
    // Set again at each update, so that the effect stays just in front of the figure when the
    // figure's own order changes.
    m_FullSPEffect->SetSortOrder(m_Animator->SortOrder() + 1);
}

void CharacterAnimator::InitTooltip() {
    const Ref<TooltipLauncher> launcher = GetNode().GetComponentInChildren<TooltipLauncher>();
    if (!launcher) return;

    // The numbers come from the hero's row, not from the state of the battle, so bonuses won
    // during the fight do not appear.
    const HeroCode& row = *Base().m_HeroCode;
    const std::pair<const char*, float> stats[] = {
        {"ABILITY_ATTACK", row.hr_attack_normal_f()},
        {"ABILITY_ATTACK_SKILL", row.hr_attack_skill_f()},
        {"ABILITY_ATTACK_MAGIC", row.hr_attack_magic_f()},
        {"ABILITY_DEFENCE", row.hr_defence_normal_f()},
        {"ABILITY_DEFENCE_SKILL", row.hr_defence_skill_f()},
        {"ABILITY_DEFENCE_MAGIC", row.hr_defence_magic_f()},
        {"ABILITY_SPEED", row.hr_speed_f()},
        {"ABILITY_ENERGY", row.hr_energy_f()},
        {"ABILITY_CRITICAL", row.hr_critical_f()},
    };
    launcher->m_strText.clear();
    for (const auto& [id, value] : stats) {
        launcher->m_strText += fmt::format("{} : {}\n", GetString(id), Util::ToNumber(ToInt64(value)));
    }
    // Each entry ends with a line break, and the last one would leave an empty line at the bottom.
    launcher->m_strText.pop_back();
    launcher->m_bAlignLeft = true;
}

// Does nothing where the host has no tooltip, as on a bare field. The tooltip appears only if it
// accepts the hero's code.
void CharacterAnimator::OnShowCharacterTooltip() {
    const Ref<SkillTooltip> tooltip = BattleHost::Get().GetSkillTooltip();
    if (!tooltip || !m_CharacterData) return;
    if (tooltip->ShowSkillTooltip(Base().Code)) tooltip->SetActive(true);
}

// With `show` but no command, the circle still lights up and the slot is switched on, but cleared
// of its number. The marker goes out in either case.
void CharacterAnimator::ShowCurrentTurnEffect(bool show, int number, const Shared<TobbleCommand>& command) {
    if (show && command) {
        m_SlotNumber->SetNumber(number, *command);
    } else {
        m_SlotNumber->Clear();
    }
    m_bCurrentTurn = show;
    m_Marker->SetActive(false);
    m_MagicCircle->SetActive(show);
    m_SlotNumber->SetActive(show);
}
