/*
 * Answers questions about the player's packages straight from the session store. Nothing is
 * cached, so each call reflects the data stored last. The claim check combines the pass age and
 * the stage total with the reward rules.
 */
#include "screens/economy/shop/packages/PackageStatus.h"

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/rules/ShopRules.h"

namespace PackageStatus {

bool InReview() {
    return Util::ToInt(SessionData::Instance().CONFIG_DATA->REVIEW_MODE, 0) == 1;
}

int64_t PassAge() {
    const Text& boughtAt = SessionData::Instance().PLAYER_SETTING_INFO->ps_shop_package1_date;
    return TimeManager::GetCurrentTimestamp() - Util::ToLong(boughtAt, 0);
}

// Stages at levels 2, 3 and 1 give 6; one without a readable level adds 0.
int StageLevels() {
    int levels = 0;
    for (const auto& [id, stage] : SessionData::Instance().DUNGEON_INFO) levels += Util::ToInt(stage->dn_level, 0);
    return levels;
}

bool HasRewardToClaim() {
    const SessionData& session = SessionData::Instance();
    // The fallback -1 keeps a missing record apart from a stored 0.
    const int fromPass = Util::ToInt(session.PLAYER_SETTING_INFO->ps_shop_package1_recv, -1);
    const int fromGrowth = Util::ToInt(session.PLAYER_SETTING_INFO->ps_shop_package2_recv, -1);
    if (session.IsPackage1Enable() && ShopRules::PassReward(PassAge(), fromPass) > 0) return true;
    return ShopRules::OwnsPackage(fromGrowth) && ShopRules::GrowthReward(StageLevels(), fromGrowth) > 0;
}

}  // namespace PackageStatus
