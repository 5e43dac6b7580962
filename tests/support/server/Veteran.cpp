/*
 * Raises a beginner to a well-stocked account with cleared stages, a full purse, a roster of
 * heroes and equipment. The steps share the stored player and build on one another: the equipment
 * step reads the story deck that the hero step has stored, so it has to come after it.
 */
#include "data/rules/AreaRules.h"
#include "data/tables/rows/HeroCode.h"
#include "data/tables/rows/LevelCode.h"
#include "engine/core/Math.h"
#include "server/frame/Fields.h"
#include "server/player/Loot.h"
#include "server/story/Decks.h"
#include "server/story/StoryProgress.h"
#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

constexpr int kLevel = 40;
constexpr int kHeroLevel = 38;
constexpr int kStagesCleared = 60;
constexpr int kMonsters = 24;
// Each code must be among the table's leaders, since the deck is built by looking these heroes up
// after the leaders were added. The trainer account relies on 1004 being here.
constexpr int kDeckLeaders[] = {1004, 1000, 2000, 2001, 3000, 3001};

void FillPurse(Player& player) {
    Ledger& goods = player.Goods();
    goods.Give(eItemType::Exp, AsLong(player.Tables().GetLevelCode(kLevel - 1)->hr_level_exp));
    for (const auto& [code, row] : player.Tables().m_hConsumableItemTable) goods.Give(code, 200);
    Profile& profile = player.Info();
    // From here on values are set and not added, so whatever stood in these fields before is
    // replaced.
    profile.pl_coin = "50000000";
    profile.pl_cash = "50000";
    profile.pl_stone = profile.pl_dust = profile.pl_bosspoint = "5000";
    profile.pl_strength = "200";
}

void AddHero(Player& player, const HeroCode& row, int rarity, int grade) {
    const int code = AsInt(row.hr_code);
    // The table's own rarity is the floor: asking for 3 where the row says 4 gives 4.
    const HeroDesign design{
        .m_nCode = code, .m_nRarity = std::max(rarity, AsInt(row.hr_rare)), .m_nLevel = kHeroLevel, .m_nGrade = grade};
    player.Goods().GiveHero(MakeHero(player.GetWorld(), design));
    player.Goods().GiveHeroStones(code, 200);
}

void GatherHeroes(Player& player) {
    for (const auto& starter : Records<CHeroData>(player.Heroes())) player.RemoveHero(starter->hr_sid_i());
    for (const auto& leader : player.Tables().GetLeaderList()) AddHero(player, *leader, 5, 6);
    int monsters = 0;
    for (const auto& [code, row] : player.Tables().GetHeroCodeList()) {
        const bool isSummonable = row->hr_type_e() == eCharacterType::Monster && AsInt(row->hr_ratio) > 0;
        // The counter moves only for summonable monsters, because && stops before it otherwise.
        // The first 24 in table order are added.
        if (isSummonable && monsters++ < kMonsters) AddHero(player, *row, 3, 4);
    }

    std::vector<int64_t> deck;
    for (const int code : kDeckLeaders) deck.push_back(FindBy(player.Heroes(), &CHeroData::hr_code, code)->hr_sid_i());
    StoreDeck(player, eGameType::Dungeon, fmt::to_string(fmt::join(deck, ",")), "0");
}

// The story deck wears its weapons and armour; one piece of every kind lies in the bag.
void GatherEquipment(Player& player) {
    const auto give = [&](int code, int rarity) {
        return player.Goods().GiveItem(RollItemFor(player, {.m_nCode = code, .m_nRarity = rarity}));
    };
    for (const auto& hero : HeroesOfDeck(player, eGameType::Dungeon)) {
        const int heroClass = player.Tables().GetHeroCode(hero->hr_code_i())->hr_class_i();
        // Weapon types must follow the order of the classes, counted from 1: class 1 gets Sword,
        // class 3 the type two after it.
        give(static_cast<int>(eEquipItemType::Sword) + heroClass - 1, 4)->hr_sid = hero->hr_sid;
        give(static_cast<int>(eEquipItemType::Armor), 4)->hr_sid = hero->hr_sid;
    }
    // Rarity cycles through 1 to 5 with the number of items held, worn ones included: with 12 held
    // the next gets 1 + 12 % 5 = 3, then 4, 5, 1.
    for (const auto& [code, row] : player.Tables().m_hItemTable) give(code, 1 + Count(player.Items()) % 5);
}

void PrepareVeteran(Player& player) {
    for (int stage = 1; stage <= kStagesCleared; ++stage) RecordClear(player, stage, 1, AreaRules::kMaxStageStars);
    FillPurse(player);
    GatherHeroes(player);
    GatherEquipment(player);
}

const PreparedAccount kVeteran("veteran", "beginner", &PrepareVeteran);

}  // namespace
