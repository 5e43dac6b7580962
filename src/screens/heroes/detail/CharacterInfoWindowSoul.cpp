// A leader's soul monster, and the exchange by which the rest of its team feeds it.

#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "screens/heroes/widgets/SkillLabelObject.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/labels/PriceLabel.h"

namespace {

/// Percent for each soul level.
constexpr std::pair<const char*, int> kBonuses[] = {
    {"LABEL_SOUL_OPTION1", 20},
    {"LABEL_SOUL_OPTION2", 5},
    {"LABEL_SOUL_OPTION3", 2},
};
// Both soul skills get this same value, whatever the hero.
constexpr const char* kSoulSkillValue = "15";
// Tints the bonus lines while the soul level is still 0.
constexpr Color kAsleep = Color::FromRgb(0xB9B3BF);

}  // namespace

void CharacterInfoWindow::BindSoul(Binder& layout) {
    BIND_FIELDS(layout, m_SoulTitle, m_NoneLeaderArea, m_NoneLeaderLabel);
    BIND_FIELDS(layout, m_SoulArea_Leader, m_SoulLeaderAnimator, m_SoulLeaderTitle, m_SoulLeaderSkill);
    BIND_FIELDS(layout, m_SoulSkill1, m_SoulSkill2);
    BIND_FIELDS(layout, m_SoulArea_Monster, m_SoulMonsterIcon_Leader, m_SoulMonster_LeaderSoulCount);
    BIND_FIELDS(layout, m_SoulExchangeLabel, m_Soul_EnableArea, m_Soul_DisableLabel);
    BIND_FIELDS(layout, m_Soul_NeedSoul, m_Soul_NeedStone, m_SoulButtonLabel);
    BIND_ACTIONS(layout, OnEvolutionSoulInfo);
}

// Sorts the hero into one of three cases and shows the matching area: a leader, a member of a
// leader's team, or a hero without a leader. The first two share the price and button; the third
// gets just a message.
void CharacterInfoWindow::UpdateSoulArea() {
    const bool isLeader = m_HeroCode->IsLeader();
    // A leader counts as having one, so hasLeader is false only for a hero outside any team.
    const bool hasLeader = isLeader || Util::ToInt(m_HeroCode->hr_leader, 0) > 0;
    m_SoulTitle->SetText(GetString(isLeader ? "LABEL_HERO_SOUL_TITLE_LEADER" : "LABEL_HERO_SOUL_TITLE_MONSTER"));
    m_SoulArea_Leader->SetActive(isLeader);
    m_SoulArea_Monster->SetActive(!isLeader && hasLeader);
    m_NoneLeaderArea->SetActive(!hasLeader);

    // The enabled area and the disabled label exclude each other, and both stay off for a hero
    // without a leader.
    const bool open = m_HeroData->hr_grade_i() >= UpgradeRules::SoulGrade(*m_HeroCode);
    m_Soul_EnableArea->SetActive(hasLeader && open);
    m_Soul_DisableLabel->SetActive(hasLeader && !open);

    if (!hasLeader) {
        const Shared<HeroCode> leader = SessionData::Instance().GetHeroCode(Util::ToInt(m_HeroCode->hr_second, 0));
        // Leaves early because there is no soul or price to show. If hr_second leads to a known
        // hero, the message names it; otherwise the general text is used.
        return m_NoneLeaderLabel->SetText(leader ? GetString("IDS_SECOND_HERO_DESC", leader->hr_name())
                                                 : GetString("LABEL_LEADER_NONE"));
    }
    isLeader ? ShowLeaderSoul() : ShowSoulExchange();
    // Needed even while the soul is locked, since it also writes the label that tells the required
    // grade.
    ShowSoulPrice();
}

void CharacterInfoWindow::ShowLeaderSoul() {
    const Shared<HeroCode> monster = SessionData::Instance().GetHeroCode(Util::ToInt(m_HeroCode->hr_soul, 0));
    // Everything below is built from the monster's row, so without one no widget is touched.
    if (!monster) return;
    const auto atLevel = [&](int level) { return GetString("LABEL_STRUCT_LV", monster->hr_name(), level); };

    const int soul = Util::ToInt(m_HeroData->hr_soul, 0);
    m_SoulLeaderAnimator->SetLibrary(
        SessionData::GetCharacterPrefabPath(eCharacterType::Monster, monster->hr_code_i(), 0));
    m_SoulLeaderAnimator->Play("Idle_Down");
    // Level 0 means the soul still sleeps: the monster is half transparent, the title says it is
    // closed and the bonus lines turn grey.
    m_SoulLeaderAnimator->SetAlpha(soul > 0 ? 1 : 0.5f);
    m_SoulLeaderTitle->SetText(soul > 0 ? atLevel(soul)
                                        : fmt::format("{} {}", monster->hr_name(), GetString("LABEL_CLOSED_SKILL")));
    for (const auto& line : m_SoulLeaderSkill) line->SetColor(soul > 0 ? Color::White : kAsleep);
    // A sleeping soul previews the bonuses of level 1: soul 0 becomes 1, which gives 20, 5 and 2
    // percent.
    ShowSoulBonuses(std::max(soul, 1));

    const auto showSkill = [&](SkillLabelObject& line, const Text& code, int index, int opensAt) {
        line.SetSkillCode(Util::ToInt(code, -1), kSoulSkillValue, m_nHeroCode, m_nHeroSID, index,
                          [this](SkillLabelObject& touched) { OnSoulSkillTouch(touched); });
        // Written after SetSkillCode, so the label ends up with the monster's name and the level
        // at which the skill opens.
        line.m_SkillDesc->SetText(atLevel(opensAt));
    };
    // The first skill is labelled with level 7 and the second with the highest soul level.
    showSkill(*m_SoulSkill1, m_HeroCode->hr_soulskill1, 4, 7);
    showSkill(*m_SoulSkill2, m_HeroCode->hr_soulskill2, 5, UpgradeRules::kMaxSoul);
}

void CharacterInfoWindow::ShowSoulBonuses(int soul) {
    const Shared<SkillCode> skill =
        SessionData::Instance().GetSkillCode(Util::ToInt(m_HeroCode->hr_soulskill_code, -1), m_nHeroCode);
    // Without the skill there is no name for the first line, so the problem is logged and all the
    // lines keep their text.
    if (!skill) return Log::Error("Skill is null");

    // The iterator moves on with each line shown and has no end check, so m_SoulLeaderSkill needs
    // one label for the skill plus one for each entry of kBonuses, four in all.
    auto line = m_SoulLeaderSkill.begin();
    const auto show = [&](const std::string& name, float percent) {
        (*line++)->SetText(fmt::format("{} +{}%", name, Util::ToFloatText(percent)));
    };
    // Same formula as in SkillsOf: value 15 at level 3 gives 15 * 3 / 10 = 4.5 percent.
    show(skill->sk_name(), Util::ToFloat(m_HeroCode->hr_soulskill_value, 0) * soul / 10);
    // These grow by their full percent with each level, so level 3 gives 60, 15 and 6.
    for (const auto& [name, percent] : kBonuses) show(GetString(name), percent * soul);
}

void CharacterInfoWindow::ShowSoulExchange() {
    const SessionData& session = SessionData::Instance();
    const int leader = Util::ToInt(m_HeroCode->hr_leader, 0);
    // The icon is found by the leader's number: leader 12 uses "Stone_12".
    m_SoulMonsterIcon_Leader->SetSprite("Stone_" + ToText(leader));
    m_SoulMonster_LeaderSoulCount->SetText(Util::ToUnit(session.GetHeroStoneCount(leader)));
    m_SoulExchangeLabel->SetText(GetString("LABEL_SOUL_EXCHANGE_DESC", UpgradeRules::kLeaderStonesPerExchange));
}

void CharacterInfoWindow::ShowSoulPrice() {
    const UpgradeRules::Cost cost = UpgradeRules::SoulCost(Util::ToInt(m_HeroData->hr_soul, 0), *m_HeroCode);
    // The cost is compared with this hero's own stones, even for a team member whose exchange
    // yields stones of the leader.
    PriceLabel::Show(*m_Soul_NeedSoul, cost.m_nHeroStones, m_nHeroStoneCnt);
    PriceLabel::Show(*m_Soul_NeedStone, cost.m_nTobbleStones, m_nTobbleStoneCnt);
    m_SoulButtonLabel->SetText(GetString(m_HeroCode->IsLeader() ? "BUTTON_SOUL_EVOLVE" : "BUTTON_STONE_EXCHANGE"));
    // The text is set for an open soul too; whether it is visible was decided in UpdateSoulArea.
    m_Soul_DisableLabel->SetText(GetString("IDS_ERROR_HERO_GRADE_LOW", UpgradeRules::SoulGrade(*m_HeroCode)));
}

// One request covers both buttons: a leader's evolution and a team member's exchange. As with a
// level-up, the reply is written to the hero that was on show when it was sent.
void CharacterInfoWindow::OnEvolutionSoulInfo() {
    CEvolutionSoulInfo request;
    request.m_nHeroSID = ToText(m_nHeroSID);
    Send(&Server::EvolutionSoul, request, [this, hero = m_HeroData](const CEvolutionSoulInfoResultData& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        hero->hr_soul = reply.hr_soul;
        // The effect plays where the result shows: on the monster for a leader, on the leader's
        // stone icon for a team member.
        Node& place = m_HeroCode->IsLeader() ? m_SoulLeaderAnimator->GetNode() : m_SoulMonsterIcon_Leader->GetNode();
        Util::CreatePrefab("Effect/EnchantEffect", place);
        AudioPlayer::Instance().LevelUpHero();
        Redraw();
    });
}

// Soul skills open a message box, whereas a touch on an ordinary skill fills the description in
// the window.
void CharacterInfoWindow::OnSoulSkillTouch(SkillLabelObject& skill) {
    MainScene::Instance().ShowMessageBox(skill.GetSkillString());
}
