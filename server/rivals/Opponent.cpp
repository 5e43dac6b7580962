/*
 * Works out the combat power of a stored deck and fills the reply block that shows the deck to an
 * opponent. For the power, the owner is wrapped in a StoredPowerSource, from which CalcCP gets its
 * heroes, gear, enchants, tactics and towers. For the description, the deck's heroes are followed
 * to their partners, and each one's gear, enchants and tactics are added to the block. Both paths
 * tell who wears an item by the hero serial stored on the item itself.
 */
#include "server/rivals/Opponent.h"

#include "data/power/PowerSource.h"
#include "data/rules/VillageRules.h"
#include "data/tables/CodeTables.h"
#include "engine/core/Math.h"
#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"
#include "server/story/Decks.h"
#include "server/village/Village.h"

namespace server {
namespace {

/// The wearer of the commander creature's gear.
constexpr int64_t kCreatureSerial = 1;

// The filter runs on a local list, so the owner's inventory keeps its items.
Records<CItemData> WornBy(Player& owner, int64_t wearer) {
    Records<CItemData> worn = owner.Items();
    std::erase_if(worn, [wearer](const auto& item) { return item->hr_sid_i() != wearer; });
    return worn;
}

/// What the power formulas ask about a stored player.
class StoredPowerSource : public PowerSource {
public:
    // Each hero's ITEM_LIST is rebuilt from the wearer stored on each item. Clearing it first
    // matters because a new source is made for every power calculation, and the gear would
    // otherwise be listed again each time. Items whose wearer is not one of the heroes are left
    // out here; those of the creature come through CreatureItems.
    explicit StoredPowerSource(Player& owner) : PowerSource(owner.Tables()), m_Owner(owner) {
        for (const auto& hero : owner.Heroes()) hero->ITEM_LIST.clear();
        for (const auto& item : owner.Items()) {
            if (const auto wearer = FindBy(owner.Heroes(), &CHeroData::hr_sid, item->hr_sid_i())) {
                wearer->ITEM_LIST.push_back(item);
            }
        }
    }

    Shared<CHeroData> FindHero(int64_t serial) override { return FindBy(m_Owner.Heroes(), &CHeroData::hr_sid, serial); }
    Shared<CEnchantData> FindEnchant(int64_t item) override {
        return FindBy(m_Owner.Enchants(), &CEnchantData::im_sid, item);
    }
    Shared<CTaticsData> FindTactics(int64_t hero) override {
        return FindBy(m_Owner.Tactics(), &CTaticsData::hr_sid, hero);
    }
    Records<CItemData> CreatureItems() override { return WornBy(m_Owner, kCreatureSerial); }
    int CreatureSkillValue(const TobbleSkillCode& skill) override {
        return skill.ValueAt(m_Owner.Info().GetTobbleSkillLevel(AsInt(skill.rs_code)));
    }
    float MagicTowerValue() override { return TowerValue(eVillageCode::Magic); }
    float KnightTowerValue() override { return TowerValue(eVillageCode::Knight); }

private:
    float TowerValue(eVillageCode tower) {
        return VillageRules::TowerValue(m_Owner.Tables(), BuildingOf(m_Owner, tower));
    }

    Player& m_Owner;
};

// Another player has no business with the purse.
Shared<Profile> PublicProfile(Player& owner) {
    // The amounts are blanked in a new profile, so the owner's own purse is untouched.
    const auto profile = MakeShared<Profile>(owner.Info());
    profile->pl_coin = profile->pl_cash = profile->pl_dust = profile->pl_stone = profile->pl_update_token = "0";
    return profile;
}

void DescribeGear(Player& owner, int64_t wearer, OpponentBlock& block) {
    for (const auto& item : WornBy(owner, wearer)) {
        block.ITEM_OBJECT_INFO.push_back(item);
        const auto enchant = FindBy(owner.Enchants(), &CEnchantData::im_sid, item->im_sid_i());
        // An item without an enchant adds nothing to ENCHANT_INFO, so the two lists need not be
        // equally long.
        if (enchant) block.ENCHANT_INFO.push_back(enchant);
    }
}

// Adds a hero and then follows hr_second to the partner. Partners can point at each other, so the
// check for heroes already in the block is what ends the recursion: with 7 and 9 as partners, it
// adds 7, then 9, then meets 7 again and returns. A serial that matches no hero ends it too.
void DescribeHero(Player& owner, int64_t serial, OpponentBlock& block) {
    const auto hero = FindBy(owner.Heroes(), &CHeroData::hr_sid, serial);
    if (!hero || FindBy<CHeroData>(block.HERO_INFO, &CHeroData::hr_sid, serial)) return;
    // The hero must be in the block before the recursive call, or a pair of partners would call
    // each other without end.
    block.HERO_INFO.push_back(hero);
    DescribeGear(owner, serial, block);
    if (const auto tactics = FindBy(owner.Tactics(), &CTaticsData::hr_sid, serial))
        block.TATICS_INFO.push_back(tactics);
    DescribeHero(owner, AsLong(hero->hr_second), block);
}

}  // namespace

int64_t TeamPower(Player& owner, eGameType deckType) {
    StoredPowerSource source(owner);
    int64_t power = 0;
    // Each hero's power becomes a whole number before it is added, so the sum is one of whole
    // numbers.
    for (const auto& hero : HeroesOfDeck(owner, deckType)) power += ToInt64(hero->CalcCP(false, true, source));
    return power;
}

void DescribeTeam(Player& owner, eGameType deckType, OpponentBlock& block) {
    const Records<CHeroData> heroes = HeroesOfDeck(owner, deckType);
    Require(!heroes.empty(), "IDS_ERROR_EMPTY_DECK");
    // A team may have no gear, enchants or tactics at all, so these lists are marked present
    // before anything is added.
    block.ITEM_OBJECT_INFO.MakePresent();
    block.ENCHANT_INFO.MakePresent();
    block.TATICS_INFO.MakePresent();
    for (const auto& hero : heroes) DescribeHero(owner, hero->hr_sid_i(), block);
    // The creature is not one of the deck's heroes, so the loop above does not reach its gear.
    DescribeGear(owner, kCreatureSerial, block);
    block.DECK_INFO = Records<CHeroDeckData>{owner.Deck(deckType)->Clone()};
    block.VILLAGE_INFO = owner.Buildings();
    block.PLAYER_INFO_OPPONENT = PublicProfile(owner);
}

}  // namespace server
