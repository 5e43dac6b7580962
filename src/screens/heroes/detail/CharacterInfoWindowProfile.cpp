// Who the hero is: name, power, stones, stats, skills and history.

#include <algorithm>

#include "battle/flow/start/ArenaStartWindow.h"
#include "data/TimeManager.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "screens/heroes/widgets/SkillLabelObject.h"
#include "screens/heroes/widgets/StarGradeProgress.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

namespace {

// One line of the stat list. The pointer to member lets a single loop read a different field of
// the hero for each row.
struct StatLine {
    const char* name;
    CombatStats::Member stat;
    const char* icon;
};

// Row order is screen order: row 0 fills the first label and icon. SetHeroStatData reads
// kStatLines rows, so that count must not exceed the rows here.
constexpr StatLine kStats[] = {
    {"ABILITY_ATTACK", &CombatStats::fAttackNormal, "Icon_Attack_White"},
    {"ABILITY_ATTACK_SKILL", &CombatStats::fAttackSkill, "Icon_Extra1_White"},
    {"ABILITY_ATTACK_MAGIC", &CombatStats::fAttackMagic, "Icon_Extra2_White"},
    {"ABILITY_DEFENCE", &CombatStats::fDefenceNormal, "Icon_Defence_White"},
    {"ABILITY_DEFENCE_SKILL", &CombatStats::fDefenceSkill, "Icon_Defence_White"},
    {"ABILITY_DEFENCE_MAGIC", &CombatStats::fDefenceMagic, "Icon_Defence_White"},
    {"ABILITY_SPEED", &CombatStats::fSpeed, "Icon_Speed_White"},
    {"ABILITY_CRITICAL", &CombatStats::fCritical, "Icon_Critical_White"},
};

// Indexed by rarity minus one, so rarity 1 takes the first plate and rarity 6 the last. Raising
// kTopRarity above six needs another entry.
constexpr const char* kRarityPlates[] = {"ItemButton_03", "Slot_Green", "Slot_Blue",
                                         "Slot_Violet",   "Slot_Gold",  "Slot_Red"};

struct Skill {
    int code;
    float value;
};

/// The three ordinary skills, with the soul's bonus on the one that it strengthens.
std::array<Skill, 3> SkillsOf(const CHeroData& hero, const HeroCode& row) {
    // A code that can't be read becomes -1 and a value becomes 0, so a gap in the hero table still
    // yields an entry.
    const auto read = [](const Text& code, const Text& value) {
        return Skill{Util::ToInt(code, -1), Util::ToFloat(value, 0)};
    };
    // The first skill is the one whose value depends on whether the hero is UR.
    std::array skills = {read(row.hr_skill1, hero.IsUR() ? row.hr_skill_value1_ur : row.hr_skill_value1),
                         read(row.hr_skill2, row.hr_skill_value2), read(row.hr_skill3, row.hr_skill_value3)};
    const Skill bonus = read(row.hr_soulskill_code, row.hr_soulskill_value);
    const auto strengthened = std::ranges::find(skills, bonus.code, &Skill::code);
    // Each soul level adds a tenth of the bonus value: value 5 at level 3 adds 5 * 3 / 10 = 1.5,
    // as the division is done in float. ShowSoulBonuses prints the same formula, so change both
    // together. If no skill has the bonus code, nothing is added.
    if (strengthened != skills.end()) strengthened->value += bonus.value * Util::ToInt(hero.hr_soul, 0) / 10;
    return skills;
}

std::string Whole(float value) {
    return Util::ToNumber(ToInt64(value));
}

}  // namespace

void CharacterInfoWindow::BindProfile(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_StarGradeProgress, m_CharacterNameLabel, m_RareLabel, m_CharacterLevelTypeLabel);
    BIND_FIELDS(layout, m_CPLabel, m_APLabel, m_DPLabel, m_LPLabel, m_DetailLabel, m_DetailIcon, m_RarePlate);
    BIND_FIELDS(layout, m_CharacterStoneTitle, m_CharacterStoneValueLabel, m_TobbleStoneValueLabel);
    BIND_FIELDS(layout, m_HeroStoneIcons, m_OrbIcons, m_HeroStone_UR, m_SkillList, m_SkillDesc);
    BIND_FIELDS(layout, m_HeroDescLabel, m_HeroHistoryLabel, m_ShowLeaderArenaButtonName);
    BIND_ACTIONS(layout, OnShowLeaderArena);
}

void CharacterInfoWindow::UpdateCP() {
    m_CPLabel->SetText(GetString("LABEL_HERO_SORT_CP") + " : " + Whole(m_HeroData->CalcCP(false, true)));
}

// Redraws the name plate, stats, stones, history and the growth lines from m_HeroData and
// m_HeroCode, which must both be set. Combat power, skills, soul and tactics have update methods
// of their own and are not refreshed from here.
void CharacterInfoWindow::SetBaseInfo() {
    const CHeroData& hero = *m_HeroData;
    m_StarGradeProgress->SetStar(hero.hr_grade_i());
    m_CharacterNameLabel->SetText(m_HeroCode->hr_name());
    // The clamp keeps the plate index inside the table: a missing rarity reads as 0, is raised to
    // 1 and takes plate 0.
    const int rarity = std::clamp(Util::ToInt(hero.hr_rare, 0), 1, CHeroData::kTopRarity);
    m_RarePlate->SetSprite(kRarityPlates[rarity - 1]);
    m_RareLabel->SetText(SessionData::GetTierName(rarity, Util::ToInt(hero.hr_hidden_poten, 0), true));

    std::string kind =
        GetString("LABEL_CHARACTER_NAME_FORM1", hero.hr_level, GetString("HERO_CLASS_" + m_HeroCode->hr_class.Str()));
    // The bracketed codes are label markup: a colour opens with its hex value and closes with [-].
    if (m_HeroCode->IsLeader()) kind += " / [FFFF00]" + GetString("HERO_CLASS_LEADER") + "[-]";
    m_CharacterLevelTypeLabel->SetText(kind);

    m_APLabel->SetText(Whole(hero.AP()));
    m_DPLabel->SetText(Whole(hero.DP()));
    m_LPLabel->SetText(Whole(hero.LP()));

    ShowStones();
    UpdatePotenArea();
    UpdateLevelUpLine();
    UpdateGradeUpLine();
    ShowHistory();
    SetHeroStatData();
}

void CharacterInfoWindow::ShowStones() {
    for (const auto& icon : m_HeroStoneIcons) icon->SetSprite(StoneSpriteName());
    // An orb's sprite is named after the hero's stone with "_ur" added, so the two sprites have to
    // be named in step.
    for (const auto& icon : m_OrbIcons) icon->SetSprite(StoneSpriteName() + "_ur");

    const int orbs = SessionData::Instance().GetHeroStoneCount_UR(m_nHeroCode);
    // Orbs follow the stone count as a small green note: with 3 orbs, "+3" is appended. With none,
    // the note is empty and the orb node is hidden too.
    const std::string orbNote = orbs > 0 ? fmt::format("[00FF00][sup]+{}[-][-]", orbs) : "";
    m_HeroStone_UR->SetActive(orbs > 0);
    m_CharacterStoneTitle->SetText(GetString("LABEL_HERO_STONE_NAME", m_HeroCode->hr_name()));
    m_CharacterStoneValueLabel->SetText(Util::ToUnit(m_nHeroStoneCnt) + orbNote);
    m_TobbleStoneValueLabel->SetText(Util::ToNumber(m_nTobbleStoneCnt));
}

void CharacterInfoWindow::ShowHistory() {
    const Shared<HeroCode> leader = SessionData::Instance().GetHeroCode(Util::ToInt(m_HeroCode->hr_leader, 0));
    // A hero whose leader has no row gets the general team text, which also ends up on the arena
    // button below.
    const std::string team = leader ? std::string(leader->hr_name()) : GetString("LABEL_HERO_TEAM_UK");
    const std::string rank = GetString("LABEL_HERO_POSITION" + m_HeroCode->hr_position.Str());
    // The stored moment is a Unix timestamp and is turned into local time before its parts go into
    // the text.
    const DateTime joined = TimeManager::LocalDateTimeFromUnixTimestamp(Util::ToLong(m_HeroData->hr_create, 0));

    m_HeroDescLabel->SetText(m_HeroCode->hr_desc());
    m_HeroHistoryLabel->SetText(
        GetString("LABEL_HERO_HISTORY", team, rank, joined.Year, joined.Month, joined.Day, joined.Hour, joined.Minute));
    m_ShowLeaderArenaButtonName->SetText(GetString("LABEL_ARENA_NAME_LEADER_BTN", team));
}

void CharacterInfoWindow::SetHeroStatData() {
    for (int line = 0; line < kStatLines; ++line) {
        const auto& [name, stat, icon] = kStats[line];
        // Applies the row's member pointer to the hero, so a new stat needs a table row and a
        // widget but no code here.
        m_DetailLabel[line]->SetText(GetString(name) + " : " + Whole((*m_HeroData).*stat));
        m_DetailIcon[line]->SetSprite(icon);
    }
}

void CharacterInfoWindow::UpdateSkillList() {
    const auto show = [this](int line, const Skill& skill) {
        // The skill's value is shown as a whole number, so a soul bonus of less than one may not
        // be visible. The position passed on counts from 1, while line counts from 0.
        m_SkillList[line]->SetSkillCode(skill.code, ToText(ToInt32(skill.value)), m_nHeroCode, m_nHeroSID, line + 1,
                                        [this](SkillLabelObject& touched) { OnSkillTouch(touched); });
    };
    int line = 0;
    for (const Skill& skill : SkillsOf(*m_HeroData, *m_HeroCode)) show(line++, skill);

    // After the loop, line points at the slot behind the three ordinary skills. Its visibility is
    // set for each hero, so a UR skill doesn't stay on screen when a hero without one follows.
    m_SkillList[line]->SetActive(m_HeroData->IsUR());
    if (m_HeroData->IsUR()) {
        show(line, {Util::ToInt(m_HeroCode->hr_skill_ur, -1), Util::ToFloat(m_HeroCode->hr_skill_ur_value, 0)});
    }
    // Selects the first skill, so the description never belongs to the hero shown before. The list
    // has to be filled first, because the text is read from the list entry.
    OnSkillTouch(*m_SkillList.front());
}

void CharacterInfoWindow::OnSkillTouch(SkillLabelObject& skill) {
    m_SkillDesc->SetText(skill.GetSkillString());
}

void CharacterInfoWindow::OnShowLeaderArena() {
    // StepAside runs right away, before the arena opens; the action it returns is kept and runs
    // when the arena closes.
    const Action comeBack = WhileAlive(StepAside());
    const Ref<ArenaStartWindow> arena = MainScene::Instance().m_ArenaStartWindow.Get();
    // The leader's number doubles as the game type, so the arena that opens is that of the hero's
    // team.
    arena->ShowArenaStartWindow(eGameType{Util::ToInt(m_HeroCode->hr_leader, -1)}, false, true);
    arena->m_OnCloseArenaWindowEvent = [arena, comeBack] {
        // The arena is hidden before this window's return action runs.
        arena->HideWindow();
        comeBack();
    };
}
