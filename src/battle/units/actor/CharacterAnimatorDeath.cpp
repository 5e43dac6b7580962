/*
 * Takes a unit out of the fight and can bring it back. SetDie first asks whether the death may
 * happen at all, and PreventDeath can turn it into a rescue. Once it goes ahead, the figure is
 * hidden, status effects and routines are ended, the skills and tactics that answer a death are
 * played out, and the turn is closed. Rivival shows the body again and clears the death flag that
 * SetDie has set.
 */
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/BattleHost.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/skills/SkillAudioClip.h"
#include "engine/animation/SpriteAnimator.h"

namespace {

/// The share of its health that a hero keeps, in place of dying, during the tutorial.
constexpr float kTutorialRescue = 0.2f;
constexpr int kFlareStunChance = 50;

const char* DeathClip(eCharacterClass unitClass) {
    switch (unitClass) {
        case eCharacterClass::Knight: return "Die_Knight";
        case eCharacterClass::Archer: return "Die_Archer";
        default: return "Die_Magician";
    }
}

}  // namespace

void CharacterAnimator::SetDie(bool checkTargetTeam) {
    // Returning here leaves health as it is, so a side that has already won does not lose units
    // afterwards.
    if (checkTargetTeam && (!GetTargetTeam() || GetTargetTeam()->IsClear())) return;
    if (PreventDeath()) return;

    SkillAudioClip::Play(m_DieSoundClip);
    Playing().m_fHP = 0;
    ShowDeath();
    GetNode().SetPosition(Playing().m_BasePosition);
    RemoveAllStatus(true);
    // Stopping the routines alone would leave a hit's tint, tilt and offset on the body, so these
    // are put back first.
    StopHitAnimation();
    StopAllRoutines();
    Playing().m_Status = eCharacterStatus::Idle;

    OnDieEvent();
    if (GetTeam()) GetTeam()->SwapSecondCharacter(m_CharacterData);
    Playing().m_bDie = true;
    CheckTaticsOfDeath();
    // With its routines stopped, the unit can no longer finish its turn through them, so the turn
    // is ended here, before the host works its queue.
    OnCompleteTurn();
    BattleHost::Get().SimulationWorkQueue();
}

bool CharacterAnimator::PreventDeath() {
    // Each rescue uses up one of the saves the tactic grants: with a value of 2, two deaths are
    // stopped and the third goes on.
    if (m_nPrevantDieCnt < Base().m_hTaticsCalculator.GetIntValue(eTaticsType::PerfectDefense)) {
        ShowTextLabel("#LABEL_PERFECT_DEFENSE");
        Hilling_Percent(1);
        ++m_nPrevantDieCnt;
        return true;
    }
    if (IsURArthur() && GetTeam()) GetTeam()->ClearArthurShield();

    // During the tutorial an ally, unless it is the excepted hero, is put back to a fifth of its
    // health: 200 of 1000.
    if (!BattleHost::Get().IsTutorialStep() || !Base().m_bAlly || Is(HeroCodes::kDeath)) return false;
    Playing().m_fHP = static_cast<float>(Base().MaxHP()) * kTutorialRescue;
    UpdateProgressBars();
    return true;
}

void CharacterAnimator::ShowDeath() {
    // A clip cut short here must not go on after a revival.
    m_Animator->Stop();
    m_MainBodyArea->SetActive(false);
    // For a unit already counted as dead, the clip and the boss effect are not played a second
    // time.
    if (m_CharacterData->IsDead()) return;

    ShowExtraEffectAnimation(DeathClip(Base().m_CharacterClass), true);
    if (Base().IsBoss()) ShowFieldEffect("Effect/BossDieEffect");
}

void CharacterAnimator::ShowFieldEffect(const char* layout) {
    Node& effect = Util::CreatePrefab(layout, *m_ExtraEffectArea);
    effect.SetSortOrder(m_ExtraEffectArea->SortOrder());
    // Moved to the field, the effect no longer hangs on the unit's own nodes.
    if (const Ref<Node> field = BattleHost::Get().GetField()) effect.SetParent(*field);
}

void CharacterAnimator::OnDieEvent() {
    for (const SkillData& skill : Base().m_SkillList) {
        if (skill.SKILL_TYPE == eSkillType::DeathCurse) {
            DecreaseSPToTargetTeam(CharacterData_Playing::kFullSP, 100);
            ShowFieldEffect("Effect/Particle/Curse");
            const Ref<CharacterTeamManager> foes = GetTargetTeam();
            if (foes && foes->m_TobbleSkillButton) foes->m_TobbleSkillButton->Clear();
        } else if (skill.SKILL_TYPE == eSkillType::Flare) {
            StunToTargetTeam(kFlareStunChance);
            ShowFieldEffect("Effect/Particle/Flare");
        }
    }
}

void CharacterAnimator::CheckTaticsOfDeath() {
    const TaticsEffect* tactic = Base().m_hTaticsCalculator.GetTaticsEffect(eTaticsType::HealClassOnDeath);
    if (!tactic || !GetTeam()) return;
    IncreaseHPToList(GetTeam()->GetClassArea(eCharacterClass{tactic->nValue1}, true), tactic->RATIO_PERCENT());
}

void CharacterAnimator::Rivival(int hpPercent) {
    m_MainBodyArea->SetActive(true);
    Playing().m_Status = eCharacterStatus::Idle;
    Playing().m_bDie = false;
    // The percentage is of full health: 30 with a maximum of 2000 gives 600.
    Playing().m_fHP = hpPercent / 100.0f * static_cast<float>(Base().MaxHP());
    RemoveAllStatus(true);
    m_Animator->SetColor(Color::White);
    m_Animator->GetNode().SetRotation(0);
    ShowExtraEffectAnimation("Die_Magician", true);
    UpdateProgressBars();
    GoBasePosition();
}
