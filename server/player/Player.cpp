/*
 * Gives access to a player's stored records and keeps the links between them intact. Each accessor
 * asks the world for one document under the player's serial and returns a reference into it, so
 * callers edit the stored state directly. Lookups either refuse, create the missing record or fall
 * back to a given value. Removing a hero also clears the references that other lists hold to it.
 * CatchUp brings the clock-driven state up to date and then runs the hooks of other features.
 */
#include "server/player/Player.h"

#include "data/rules/ItemRules.h"
#include "data/rules/VillageRules.h"
#include "data/tables/rows/VillageLevelCode.h"
#include "engine/core/Math.h"
#include "server/frame/Fields.h"
#include "server/frame/Hooks.h"
#include "server/frame/Refusal.h"

namespace server {
namespace {

// The profile, the settings and the day mark share one document, so reading any of them loads all
// three.
struct Account {
    static constexpr const char* kName = "account";
    Profile profile;
    CPlayerSetting setting;
    int64_t day = 0;  // the start of the last game day on which the player was seen
    JSON_MEMBERS(profile, setting, day);
};

// Each list is a document of its own, so that a request loads only those it needs.
template <class Record, const char* Name>
struct List {
    static constexpr const char* kName = Name;
    Records<Record> records;
    JSON_MEMBERS(records);
};

// Named arrays, because a string literal cannot be a template argument. Each name also makes its
// List a type of its own.
constexpr char kHeroes[] = "heroes";
constexpr char kItems[] = "items";
constexpr char kEnchants[] = "enchants";
constexpr char kTactics[] = "tactics";
constexpr char kConsumables[] = "consumables";
constexpr char kHeroStones[] = "hero stones";
constexpr char kDecks[] = "decks";
constexpr char kBuildings[] = "buildings";
constexpr char kQuests[] = "quests";

// A reference of "0" means none, as in the empty slots of a new deck.
void ClearIfEqual(Text& member, const std::string& serial) {
    if (member == serial) member = "0";
}

}  // namespace

Profile& Player::Info() {
    return State<Account>().profile;
}

CPlayerSetting& Player::Setting() {
    return State<Account>().setting;
}

// Read from the profile each time, so a level raised by the ledger shows at once.
int Player::Level() {
    return AsInt(Info().pl_level);
}

Records<CHeroData>& Player::Heroes() {
    return State<List<CHeroData, kHeroes>>().records;
}

Records<CItemData>& Player::Items() {
    return State<List<CItemData, kItems>>().records;
}

Records<CEnchantData>& Player::Enchants() {
    return State<List<CEnchantData, kEnchants>>().records;
}

Records<CTaticsData>& Player::Tactics() {
    return State<List<CTaticsData, kTactics>>().records;
}

Records<CConsumableItemData>& Player::Consumables() {
    return State<List<CConsumableItemData, kConsumables>>().records;
}

Records<CHeroStoneData>& Player::HeroStones() {
    return State<List<CHeroStoneData, kHeroStones>>().records;
}

Records<CHeroDeckData>& Player::Decks() {
    return State<List<CHeroDeckData, kDecks>>().records;
}

Records<CVillageInfo>& Player::Buildings() {
    return State<List<CVillageInfo, kBuildings>>().records;
}

Records<CQuestData>& Player::Quests() {
    return State<List<CQuestData, kQuests>>().records;
}

// Searches this player's heroes only, so a serial from a request is checked for ownership by the
// lookup itself.
Shared<CHeroData> Player::Hero(int64_t serial) {
    const auto hero = FindBy(Heroes(), &CHeroData::hr_sid, serial);
    Require(hero != nullptr);
    return hero;
}

Shared<CItemData> Player::Item(int64_t serial) {
    const auto item = FindBy(Items(), &CItemData::im_sid, serial);
    Require(item != nullptr);
    return item;
}

// The new record joins the list at once, even if no stones follow. The hero code is not checked
// here; Ledger::ChangeStones does that before it calls.
Shared<CHeroStoneData> Player::StonesOf(int heroCode) {
    if (const auto held = FindBy(HeroStones(), &CHeroStoneData::hr_code, heroCode)) return held;
    const auto stones = MakeShared<CHeroStoneData>();
    stones->hs_sid = ToText(m_World.NextSerial());
    stones->hr_code = ToText(heroCode);
    stones->hs_count = stones->hs_add = stones->hs_costume = stones->hs_reward = "0";
    return HeroStones().emplace_back(stones);
}

Shared<CHeroDeckData> Player::Deck(eGameType type) {
    if (const auto saved = FindBy(Decks(), &CHeroDeckData::hd_type, static_cast<int>(type))) return saved;
    const auto deck = NewRecord<CHeroDeckData>();
    deck->hd_sid = ToText(m_World.NextSerial());
    deck->hd_type = ToText(type);
    deck->hd_date = ToText(Now());
    deck->hd_cp = deck->hd_leader = "0";
    // Slots hands out pointers to the deck's own fields, so this writes into the record.
    for (Text* slot : deck->Slots()) *slot = "0";
    return Decks().emplace_back(deck);
}

// Falls back to `unbuilt` in two cases: the player has no such building, or its level has no row.
int Player::BuildingValue(eVillageCode building, int unbuilt) {
    const int code = static_cast<int>(building);
    const auto record = FindBy(Buildings(), &CVillageInfo::vl_code, code);
    const auto row = record ? Tables().GetVillageLevelCode(code, AsInt(record->vl_level)) : nullptr;
    return row ? AsInt(row->vl_option_value) : unbuilt;
}

// The base limit takes the place of the building's value until the building stands.
int Player::BagSize(eVillageCode building, const Text& base) {
    return VillageRules::BagSize(BuildingValue(building, AsInt(base)), AsInt(Setting().ps_shop_package3_recv));
}

// Call this before giving, since the ledger does not look at room. With a size of 30 and 28
// heroes, two more pass and three are refused.
void Player::RequireHeroRoom(int count) {
    const int size = BagSize(eVillageCode::Motel, m_World.Limits().MAX_HERO_BAG);
    Require(Count(Heroes()) + count <= size, Errors::kHeroBagFull);
}

void Player::RequireItemRoom(int count) {
    const int size = BagSize(eVillageCode::Storage, m_World.Limits().MAX_ITEM_BAG);
    // What is worn takes no room: a full deck alone wears more than the first bag holds.
    const auto inBag = std::ranges::count_if(Items(), [](const auto& item) { return !ItemRules::IsWorn(*item); });
    Require(inBag + count <= size, Errors::kItemBagFull);
}

void Player::RemoveHero(int64_t serial) {
    const std::string gone = ToText(serial);
    // Hero refuses an unknown serial before anything is erased, so the steps below run only for a
    // hero that was there.
    std::erase(Heroes(), Hero(serial));
    // Without a record FindBy returns an empty pointer, which matches nothing in the list.
    std::erase(Tactics(), FindBy(Tactics(), &CTaticsData::hr_sid, serial));
    for (const auto& hero : Heroes()) ClearIfEqual(hero->hr_second, gone);
    // The items stay with the player and only lose their tie to the hero.
    for (const auto& item : Items()) {
        ClearIfEqual(item->hr_sid, gone);
        ClearIfEqual(item->im_belong, gone);
    }
    for (const auto& deck : Decks()) {
        deck->ClearSID(serial);
        // The leader is kept apart from the slots, so it is cleared separately.
        ClearIfEqual(deck->hd_leader, gone);
    }
}

// Refuses a serial that is not among the player's items before its enchant record is touched.
void Player::RemoveItem(int64_t serial) {
    std::erase(Items(), Item(serial));
    std::erase(Enchants(), FindBy(Enchants(), &CEnchantData::im_sid, serial));
}

void Player::CatchUp() {
    // Comes first, so that the hooks below find stamina already regrown.
    m_Ledger.RefillStamina();
    // Several missed days count as one change: after three days away OnNewDay runs once. A new
    // player's day is 0, so the first request runs it as well.
    if (int64_t& day = State<Account>().day; day < m_World.Midnight()) {
        // Stored before the hooks run, so that they already find the new day in the account.
        day = m_World.Midnight();
        OnNewDay::Run(*this);
    }
    // Runs on each call, and after the day change, so these hooks see what the new day has reset.
    OnRequest::Run(*this);
}

}  // namespace server
