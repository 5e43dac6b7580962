// The badge conditions of summoning, heroes, the hero book and the creature.

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/rules/CreatureRules.h"
#include "data/rules/SummonRules.h"
#include "data/services/AdServices.h"
#include "data/session/HeroUpgrades.h"
#include "screens/heroes/book/HeroBookEntries.h"
#include "shell/badges/LEDChecks.h"

namespace LEDChecks {

namespace {

constexpr int kFirstItemSkill = 8;
constexpr int kLastItemSkill = 12;
/// The second badge's row, and the row after it, end the skills that the badge reminds of.
constexpr int kPastRemindedSkills[] = {CreatureRules::kBadgeSkill, CreatureRules::kBadgeSkill + 1};

// The badge reminds of a skill up to level 20, or 30 for the dragon attack, though the creature's page takes the
// mastery skill on to 30.
int RemindedLevels(int skillCode) {
    return skillCode < CreatureRules::kMainSkill ? 20 : 30;
}

SessionData& Session() {
    return SessionData::Instance();
}

bool IsExistHeroBookReward() {
    return std::ranges::any_of(HeroBookEntries::All(), [](const auto& entry) {
        return HeroBookEntries::IsListed(*entry) && HeroBookEntries::HasReward(*entry);
    });
}

// Over the skills that the table holds, so one it leaves out holds nothing back.
bool HasMasteredItemSkills() {
    return std::ranges::none_of(Session().m_hTobbleSkillodeTable, [](const auto& skill) {
        const int code = Util::ToInt(skill->rs_code, -1);
        return code >= kFirstItemSkill && code <= kLastItemSkill &&
               Session().PLAYER_INFO->GetTobbleSkillLevel(code) < RemindedLevels(code);
    });
}

/// Empty also for a hero whose row the tables lack: neither its prices nor its gear can be weighed.
Shared<CHeroData> BadgeHero(int64_t heroSid) {
    const auto hero = Session().GetHeroData(heroSid);
    return hero && hero->GetHeroCode() ? hero : nullptr;
}

}  // namespace

bool CheckFreeSummon() {
    const SummonRules::Allowance allowance = SummonRules::AllowanceOf(
        *Session().PLAYER_INFO, TimeManager::GetCurrentTimestamp(), TimeManager::GetMidnightTimestamp());
    return allowance.OffersFree() || (allowance.OffersAd() && AdServices::Get().IsLoadedRewardAD(false));
}

bool CheckSummonBox() {
    return SummonRules::IsCubeFull(*Session().PLAYER_INFO);
}

bool CheckHeroBook_Reward() {
    static bool lastResult = false;
    if (!std::exchange(Session().m_bCheckNewHero, true)) lastResult = IsExistHeroBookReward();
    return lastResult;
}

bool CheckTobble_Upgrade() {
    const auto& player = Session().PLAYER_INFO;
    for (const auto& skill : Session().m_hTobbleSkillodeTable) {
        const int code = Util::ToInt(skill->rs_code, -1);
        if (std::ranges::find(kPastRemindedSkills, code) != std::end(kPastRemindedSkills)) return false;
        if (code == CreatureRules::kMasterySkill && !HasMasteredItemSkills()) continue;
        const int level = player->GetTobbleSkillLevel(code);
        if (level < RemindedLevels(code) && player->COIN() >= CreatureRules::CoinPrice(*skill, level)) {
            return true;
        }
    }
    return false;
}

bool CheckHero_LevelUp(int64_t heroSid) {
    const auto hero = BadgeHero(heroSid);
    return hero && HeroUpgrades::CanLevelUp(*hero);
}

bool CheckHero_Equip(int64_t heroSid) {
    const auto hero = BadgeHero(heroSid);
    return hero && !hero->CheckAutoEquipable(true).empty();
}

bool CheckHero_GradeUp(int64_t heroSid) {
    const auto hero = BadgeHero(heroSid);
    return hero && HeroUpgrades::CanGradeUp(*hero);
}

}  // namespace LEDChecks
