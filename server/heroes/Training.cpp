// A hero's level, grade, soul and potential.

#include "data/enums/eInquiryType.h"
#include "data/rules/HeroRules.h"
#include "data/rules/ItemRules.h"
#include "data/rules/UpgradeRules.h"
#include "protocol/requests/HeroRequests.h"
#include "protocol/requests/ItemRequests.h"
#include "server/frame/Handler.h"
#include "server/heroes/Trainee.h"
#include "server/player/Deeds.h"

namespace server {
namespace {

CLevelUpHeroInfoResultData LevelUpHero(Player& player, const CLevelUpHeroInfo& request) {
    const Trainee hero(player, request.m_nHeroSID);
    // The hero may catch up with the player but not pass: at player level 10 a hero of level 9
    // rises to 10, and the next request is refused.
    Require(hero->hr_level_i() < player.Level(), "IDS_ERROR_HERO_LEVEL_CAP");
    // The cost is that of the level being left, so it is paid before Increase.
    hero.Pay(UpgradeRules::LevelUpCost(hero->hr_level_i(), hero.Row()));
    Increase(hero->hr_level);
    CountDeed(player, Deed::LevelUpHero);

    const CLevelUpHeroInfoResultData_HeroInfo info{hero->hr_code, hero->hr_level, hero->hr_exp};
    return {.ITEM_RESULT = player.Goods().Result(),
            .HERO = MakeShared<CLevelUpHeroInfoResultData_HeroInfo>(info),
            .QUEST_INFO = player.ChangedQuest()};
}

// Below the highest grade this raises the hero. At the highest, a leader's stones are exchanged
// for one orb instead, and other heroes are refused. The exchange counts for no deed and the reply
// then carries the unchanged grade.
CGradeUpHeroInfoResultData GradeUpHero(Player& player, const CGradeUpHeroInfo& request) {
    const Trainee hero(player, request.m_nHeroSID);
    if (hero->hr_grade_i() < AsInt(player.GetWorld().Limits().MAX_HERO_GRADE)) {
        hero.Pay(UpgradeRules::GradeUpCost(hero->hr_grade_i(), hero.Row()));
        Increase(hero->hr_grade);
        CountDeed(player, Deed::GradeUpHero);
    } else {
        Require(hero.Row().IsLeader(), "IDS_ERROR_HERO_AT_BEST");
        player.Goods().ChargeHeroStones(hero->hr_code_i(), UpgradeRules::kStonesPerOrb);
        player.Goods().GiveOrbs(hero->hr_code_i(), 1);
    }
    return {.ITEM_RESULT = player.Goods().Result(), .hr_grade = hero->hr_grade, .QUEST_INFO = player.ChangedQuests()};
}

CEvolutionSoulInfoResultData EvolveSoul(Player& player, const CEvolutionSoulInfo& request) {
    const Trainee hero(player, request.m_nHeroSID);
    // Copied before anything changes, because the payment at the end has to use the soul level
    // from before Increase.
    const int soul = AsInt(hero->hr_soul);
    hero.RequireGrade(UpgradeRules::SoulGrade(hero.Row()));
    Require(soul < UpgradeRules::kMaxSoul, "IDS_ERROR_HERO_AT_BEST");
    // Only a leader's own soul rises. Any other hero keeps its hr_soul and brings stones for its
    // leader, so it can repeat the exchange at the same soul cost.
    if (hero.Row().IsLeader()) {
        Increase(hero->hr_soul);
    } else {
        // This refuses a hero without a leader.
        player.Goods().GiveHeroStones(AsInt(hero.Row().hr_leader), UpgradeRules::kLeaderStonesPerExchange);
    }
    hero.Pay(UpgradeRules::SoulCost(soul, hero.Row()));
    return {.ITEM_RESULT = player.Goods().Result(), .hr_soul = hero->hr_soul};
}

CURPotenUpInfoResultData RaisePotential(Player& player, const CURPotenUpInfo& request) {
    const Trainee hero(player, request.m_nHeroSID);
    const int extra = AsInt(hero->hr_extra_poten);
    // The hidden potential has to be exactly "0", so a hero whose potential is still hidden must
    // go through Inquire first.
    Require(hero.Row().IsLeader() && hero->hr_hidden_poten == "0");
    Require(extra < UpgradeRules::kMaxExtraPotential, "IDS_ERROR_HERO_AT_BEST");
    // The orbs are priced by the extra potential before this step: the first step costs
    // OrbCost(0).
    player.Goods().ChargeOrbs(hero->hr_code_i(), UpgradeRules::OrbCost(extra));
    Increase(hero->hr_extra_poten);
    return {.hs_urcnt = player.StonesOf(hero->hr_code_i())->hs_urcnt, .hr_extra_poten = hero->hr_extra_poten};
}

CInquiryInfoResultData Inquire(Player& player, const CInquiryInfo& request) {
    const eInquiryType type{RequireInt(request.m_nType)};
    // The cast accepts any number, so the two types that can be inquired into are checked here.
    // Everything below may then treat what is not a hero as an item.
    Require(type == eInquiryType::Hero || type == eInquiryType::Item);
    const bool isHero = type == eInquiryType::Hero;
    const int64_t serial = RequireLong(request.m_nTargetSID);
    // A reference to the flag in the hero's or item's own record, so that clearing it below lasts.
    Text& hidden = isHero ? player.Hero(serial)->hr_hidden_poten : player.Item(serial)->im_hidden_poten;
    // Once cleared, the flag makes a repeated request fail here, before the charge, so the same
    // potential is not paid for twice.
    Require(hidden == "1", "IDS_ERROR_STALE_REQUEST");

    player.Goods().Charge(eItemType::Cash, isHero ? HeroRules::kInquiryPrice : ItemRules::kInquiryPrice);
    hidden = "0";
    return {.ITEM_RESULT = player.Goods().Result(), .SID = ToText(serial), .TYPE = ToText(type)};
}

const Handler kLevelUpHero(&LevelUpHero);
const Handler kGradeUpHero(&GradeUpHero);
const Handler kEvolveSoul(&EvolveSoul);
const Handler kRaisePotential(&RaisePotential);
const Handler kInquire(&Inquire);

}  // namespace
}  // namespace server
