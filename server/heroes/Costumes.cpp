// A hero's look, and the three options that come with it.

#include <algorithm>

#include "data/rules/SummonRules.h"
#include "data/tables/rows/ItemOptionCode.h"
#include "protocol/requests/HeroRequests.h"
#include "server/frame/Handler.h"
#include "server/heroes/HeroBook.h"
#include "server/heroes/Trainee.h"
#include "server/player/Loot.h"

namespace server {
namespace {

using UpgradeRules::kCostumeOptions;
using UpgradeRules::kFirstHiddenCostume;
using OptionInfo = CChangeCostumeInfoResultData_COSTUME_INFO;

/// Asks for a hidden look other than the one worn.
constexpr int kAnotherHiddenCostume = kFirstHiddenCostume + 1;

bool HasOptions(const CHeroData& hero) {
    return AsInt(hero.hr_option_type1) > 0;
}

int DrawHiddenLook(const World& world, const CHeroData& hero) {
    std::vector<int> looks = {kFirstHiddenCostume, kFirstHiddenCostume + 1};
    if (hero.IsUR()) looks.push_back(SummonRules::LeaderCostume(hero.hr_code_i(), CHeroData::kTopRarity));
    std::erase(looks, hero.hr_costume_i());
    return world.PickFrom(looks);
}

int LookFor(const World& world, const CHeroData& hero, int asked) {
    if (asked < kFirstHiddenCostume) return asked;
    const bool keepsHiddenLook = asked == kFirstHiddenCostume && hero.hr_costume_i() >= kFirstHiddenCostume;
    return keepsHiddenLook ? hero.hr_costume_i() : DrawHiddenLook(world, hero);
}

std::pair<Text, Text> RollPercentOption(const World& world) {
    while (true) {
        const auto option = RollOption(world);
        if (world.Tables().GetItemOptionCode(AsInt(option.first))->im_option_unit == "%") return option;
    }
}

void RollOptions(const World& world, CHeroData& hero) {
    for (int slot = 1; slot <= kCostumeOptions; ++slot) {
        if (slot != AsInt(hero.hr_slot)) UpgradeRules::CostumeOption(hero, slot) = RollPercentOption(world);
    }
}

void Pay(Player& player, const CHeroData& hero, int asked, const Text& mode) {
    const float ratio = player.GetWorld().EventRatio("COSTUME");
    const UpgradeRules::EitherCost cost = UpgradeRules::CostumeCost(asked, AsInt(hero.hr_slot) > 0, ratio);
    if (mode == "STONE") return player.Goods().ChargeHeroStones(hero.hr_code_i(), cost.m_nHeroStones);
    if (mode == "CASH") return player.Goods().Charge(eItemType::Cash, cost.m_nCash);
    Require(mode == "ITEM");
    player.Goods().Charge(UpgradeRules::kCostumeTicket, 1);
}

/// Tells whether the hero has kept its options.
bool BuyCostume(Player& player, const Trainee& hero, const CChangeCostumeInfo& request) {
    const int asked = RequireInt(request.m_nCostume, 0, hero.Row().IsLeader() ? kAnotherHiddenCostume : 0);
    const bool keep = RequireInt(request.m_nKeepOption, 0, 1) == 1 && HasOptions(*hero);
    const int look = LookFor(player.GetWorld(), *hero, asked);
    Require(!keep || look != hero->hr_costume_i(), "MSG_COSTUME_CHANGE_ERR");

    Pay(player, *hero, asked, request.m_strMode);
    hero->hr_costume = ToText(look);
    if (!keep) RollOptions(player.GetWorld(), *hero);
    NoteInBook(player, *hero);
    return keep;
}

CChangeCostumeInfoResultData ChangeCostume(Player& player, const CChangeCostumeInfo& request) {
    const Trainee hero(player, request.m_nHeroSID);
    NoteInBook(player, *hero);
    bool keptOptions = true;
    if (request.m_strMode == "LOCK") {
        Require(HasOptions(*hero));
        hero->hr_slot = ToText(RequireInt(request.m_nKeepOption, 1, kCostumeOptions));
    } else if (request.m_strMode == "UNLOCK") {
        hero->hr_slot = "0";
    } else if (request.m_strMode == "BASE") {
        hero->hr_costume = "0";
    } else {
        keptOptions = BuyCostume(player, hero, request);
    }

    CChangeCostumeInfoResultData reply{.HERO_STONE = player.StonesOf(hero->hr_code_i()),
                                       .ITEM_RESULT = player.Goods().Result(),
                                       .hr_costume = hero->hr_costume,
                                       .keep_option = keptOptions ? "1" : "0"};
    for (int slot = 1; slot <= kCostumeOptions; ++slot) {
        const auto [type, value] = UpgradeRules::CostumeOption(*hero, slot);
        reply.COSTUME_INFO.push_back(MakeShared<OptionInfo>(OptionInfo{type, value}));
    }
    return reply;
}

const Handler kChangeCostume(&ChangeCostume);

}  // namespace
}  // namespace server
