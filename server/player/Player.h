#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/eGameType.h"
#include "data/enums/eVillageCode.h"
#include "data/records/Records.h"
#include "server/frame/World.h"
#include "server/player/Ledger.h"

namespace server {

using Profile = CPlayerInfoResultData_PlayerInfo;
template <class Record>
using Records = std::vector<Shared<Record>>;

/// One player's state for the length of a request. Its records are those that the client is sent; edit them in place.
class Player {
public:
    /// The first story group after the tutorial's twelve.
    static constexpr int kPastTutorial = 13;
    /// There is one game server.
    static constexpr const char* kServerSerial = "1";

    Player(World& world, int64_t serial) : m_World(world), m_nSerial(serial), m_Ledger(*this) {}
    Player(const Player&) = delete;

    /// The member's and the player's alike.
    int64_t Serial() const { return m_nSerial; }
    World& GetWorld() const { return m_World; }
    int64_t Now() const { return m_World.Now(); }
    const CodeTables& Tables() const { return m_World.Tables(); }

    /// A feature's own document about this player.
    template <class Document>
    Document& State() {
        return m_World.State<Document>(m_nSerial);
    }

    /// Every reward and cost goes through here.
    Ledger& Goods() { return m_Ledger; }

    Profile& Info();
    CPlayerSetting& Setting();
    int Level();

    Records<CHeroData>& Heroes();
    Records<CItemData>& Items();
    Records<CEnchantData>& Enchants();
    Records<CTaticsData>& Tactics();
    Records<CConsumableItemData>& Consumables();
    Records<CHeroStoneData>& HeroStones();
    Records<CHeroDeckData>& Decks();
    Records<CVillageInfo>& Buildings();
    Records<CQuestData>& Quests();

    /// Both refuse a serial that is not this player's.
    Shared<CHeroData> Hero(int64_t serial);
    Shared<CItemData> Item(int64_t serial);
    /// Both make the record when there is none yet.
    Shared<CHeroStoneData> StonesOf(int heroCode);
    Shared<CHeroDeckData> Deck(eGameType type);
    /// The `vl_option_value` of the building's level, or `unbuilt`.
    int BuildingValue(eVillageCode building, int unbuilt);

    /// Both refuse when the bag cannot take so many more. Rewards already earned are given regardless.
    void RequireHeroRoom(int count = 1);
    void RequireItemRoom(int count = 1);

    /// Takes the hero out of decks, items and partnerships as well.
    void RemoveHero(int64_t serial);
    /// Its enchantments go with it.
    void RemoveItem(int64_t serial);

    /// Brings the player up to the present: stamina, the day change, and whatever else moves by the clock.
    void CatchUp();

    /// The quests that this request has moved, for its `QUEST_INFO`.
    Records<CQuestData>& ChangedQuests() { return m_ChangedQuests; }
    /// For the replies that have room for only one; a daily quest goes before an achievement.
    Shared<CQuestData> ChangedQuest() const { return m_ChangedQuests.empty() ? nullptr : m_ChangedQuests.front(); }

    /// Fills in a new record's `mb_sid` and `sv_sid`.
    template <class Record>
    Shared<Record> NewRecord() const {
        auto record = MakeShared<Record>();
        record->mb_sid = ToText(m_nSerial);
        record->sv_sid = kServerSerial;
        return record;
    }

private:
    int BagSize(eVillageCode building, const Text& base);

    World& m_World;
    int64_t m_nSerial;
    Ledger m_Ledger;
    Records<CQuestData> m_ChangedQuests;
};

/// The first record whose `member` reads as `value`, or an empty pointer.
template <class Record, class Owner>
Shared<Record> FindBy(const Records<Record>& records, Text Owner::* member, int64_t value) {
    const std::string wanted = ToText(value);
    for (const Shared<Record>& record : records) {
        if ((*record).*member == wanted) return record;
    }
    return nullptr;
}

}  // namespace server
