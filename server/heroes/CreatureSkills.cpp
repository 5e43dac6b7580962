// Raising the commander creature's skills.

#include "data/rules/CreatureRules.h"
#include "data/tables/rows/TobbleSkillCode.h"
#include "protocol/requests/HeroRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"
#include "server/player/Player.h"

namespace server {
namespace {

// The level comes back by reference, so that Increase in LevelupTobbleSkill changes the profile
// itself. The main skill has a member of its own, and the others are found by name: code 2 looks
// for pl_tobble_skill2, and a code without such a member is refused.
Text& LevelOf(Profile& profile, int skillCode) {
    if (skillCode == CreatureRules::kMainSkill) return profile.pl_tobble_mainskill;
    Text* level = Json::FindText(profile, "pl_tobble_skill" + ToText(skillCode));
    Require(level != nullptr);
    return *level;
}

// The names of the reply's own text members drive the copy. A text member added to
// CTobbleSkillInfo therefore needs a namesake in Profile, as the lookup's result is dereferenced
// directly.
Shared<CTobbleSkillInfo> AllLevels(Profile& profile) {
    const auto levels = MakeShared<CTobbleSkillInfo>();
    for (const auto& [name, level] : Json::TextMembers(*levels)) *level = *Json::FindText(profile, name);
    return levels;
}

CLevelupTobbleSkillInfoResultData LevelupTobbleSkill(Player& player, const CLevelupTobbleSkillInfo& request) {
    const int code = RequireInt(request.m_nSkillCode);
    const auto skill = player.Tables().GetTobbleSkillCode(code);
    Require(skill != nullptr);
    Text& level = LevelOf(player.Info(), code);
    Require(AsInt(level) < CreatureRules::MaxLevel(code), "IDS_ERROR_SKILL_MASTERED");

    // Both prices are reckoned from the level before Increase. Raising it first would charge for
    // the step after this one.
    player.Goods().Charge(eItemType::Coin, CreatureRules::CoinPrice(*skill, AsInt(level)));
    player.Goods().Charge(eItemType::Stone, CreatureRules::StonePrice(code, AsInt(level)));
    Increase(level);
    return {.ITEM_RESULT = player.Goods().Result(),
            .TOBBLE_SKILL_INFO = AllLevels(player.Info()),
            .QUEST_INFO = player.ChangedQuests()};
}

const Handler kLevelupTobbleSkill(&LevelupTobbleSkill);

}  // namespace
}  // namespace server
