// The badge conditions of summoning, heroes, the hero book and the creature.

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/services/AdServices.h"
#include "data/session/HeroUpgrades.h"
#include "shell/badges/LEDChecks.h"

namespace LEDChecks {

namespace {

constexpr int kFreeSummonsPerDay = 15;
constexpr int kFreeSummonsWithoutAd = 5;
constexpr int64_t kFreeSummonCooldown = 1800;
constexpr int kSummonsPerBox = 100;
constexpr int kLastBookCostume = 8;

constexpr int kFirstItemSkill = 8;
constexpr int kLastItemSkill = 12;
constexpr int kMasterySkill = 13;
constexpr int kSkillCap = 20;
constexpr int kMainSkillCap = 30;

SessionData& Session() {
    return SessionData::Instance();
}

bool CheckHeroBookReward_HERO(const CHeroData& hero) {
    const auto page = Session().GetHeroStone(hero.hr_code_i());
    const int bit = 1 << (std::clamp(hero.hr_costume_i(), 1, kLastBookCostume) - 1);
    return !page || (Util::ToInt(page->hs_reward, 0) & bit) == 0;
}

bool CheckHeroBookReward_STONE(const CHeroStoneData& page) {
    const auto hero = Session().GetHeroCode(Util::ToInt(page.hr_code, -1));
    if (!hero) return false;
    const int claimed = Util::ToInt(page.hs_reward, 0);
    const int costumes = (1 << std::clamp(Util::ToInt(hero->hr_costume_enable, 0), 0, 30)) - 1;
    return claimed <= 0 || (Util::ToInt(page.hs_costume, 0) & costumes & ~claimed) != 0;
}

bool IsExistHeroBookReward() {
    using std::ranges::any_of;
    return any_of(Session().HERO_INFO, [](const auto& entry) { return CheckHeroBookReward_HERO(*entry.second); }) ||
           any_of(Session().STONE_INFO, [](const auto& entry) { return CheckHeroBookReward_STONE(*entry.second); });
}

bool HasMasteredItemSkills() {
    for (int code = kFirstItemSkill; code <= kLastItemSkill; ++code) {
        if (Session().PLAYER_INFO->GetTobbleSkillLevel(code) < kSkillCap) return false;
    }
    return true;
}

int64_t SkillPrice(const TobbleSkillCode& skill, int priceLevel) {
    const float steps = (std::pow(priceLevel + 3.0f, 4.0f) * Util::ToFloat(skill.rs_price_ratio, -1) + 10000) / 10000;
    return ToInt64(steps) * 10000;
}

}  // namespace

bool CheckFreeSummon() {
    const auto& player = Session().PLAYER_INFO;
    const int64_t last = Util::ToLong(player->pl_summon_free_date, 0);
    const int used = last < TimeManager::GetMidnightTimestamp() ? 0 : Util::ToInt(player->pl_summon_free_cnt, 0);
    if (used >= kFreeSummonsPerDay || last + kFreeSummonCooldown >= TimeManager::GetCurrentTimestamp()) return false;
    return used < kFreeSummonsWithoutAd || AdServices::Get().IsLoadedRewardAD(false);
}

bool CheckSummonBox() {
    return Util::ToInt(Session().PLAYER_INFO->pl_summon_cnt, 0) >= kSummonsPerBox;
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
        if (code == 14 || code == 15) return false;
        if (code == kMasterySkill && !HasMasteredItemSkills()) continue;
        const int level = player->GetTobbleSkillLevel(code);
        const int cap = code < CPlayerInfoResultData_PlayerInfo::kMainSkillCode ? kSkillCap : kMainSkillCap;
        if (level < cap && player->COIN() >= SkillPrice(*skill, code == kMasterySkill ? level + 12 : level))
            return true;
    }
    return false;
}

bool CheckHero_LevelUp(int64_t heroSid) {
    const auto hero = Session().GetHeroData(heroSid);
    return hero && HeroUpgrades::CanLevelUp(*hero);
}

bool CheckHero_Equip(int64_t heroSid) {
    const auto hero = Session().GetHeroData(heroSid);
    return hero && !hero->CheckAutoEquipable(true).empty();
}

bool CheckHero_GradeUp(int64_t heroSid) {
    const auto hero = Session().GetHeroData(heroSid);
    return hero && HeroUpgrades::CanGradeUp(*hero);
}

}  // namespace LEDChecks
