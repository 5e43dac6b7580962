/*
 * Checks what can be done to a piece of equipment: taking it apart, raising its level, evolving
 * it, enchanting and setting jewels, insignias and binding. Give plants an item in exactly the
 * state a case needs, small builders shape the requests, and ExpectRefused proves that a refusal
 * changed nothing. Accepted requests do change the item, so the steps on one item build on each
 * other.
 */
#include "data/records/item/CEnchantData.h"
#include "protocol/requests/ItemRequests.h"
#include "server/player/Loot.h"
#include "tests/support/server/ServerTest.h"

using namespace server;
using enum eEquipItemType;

namespace {

constexpr const char* kAtPeak = "IDS_ERROR_ITEM_AT_PEAK";

struct EquipmentUpgradesTest : ServerTest {
    EquipmentUpgradesTest() : ServerTest("veteran") {}

    /// Of level 10 and grade 3, and with one member set; returns its serial.
    std::string Give(eEquipItemType type, int rarity, Text CItemData::* member = &CItemData::im_limit, int value = 0) {
        std::string serial;
        Edit([&](Player& player) {
            const ItemDesign design{
                .m_nCode = static_cast<int>(type), .m_nRarity = rarity, .m_nLevel = 10, .m_nCostume = 3};
            CItemData& item = *player.Goods().GiveItem(RollItemFor(player, design));
            // Written after the roll, so it replaces whatever the roll put there.
            item.*member = ToText(value);
            serial = item.im_sid;
        });
        return serial;
    }

    static TestClient::Fields Mode(const std::string& item, const char* mode) {
        return {{"m_nItemSID", item}, {"m_strMode", mode}};
    }

    // The last value depends on the kind: the accepted kinds 0 and 1 take the code of a stone,
    // kind 4 the index of a slot to roll again.
    static TestClient::Fields Enchant(const std::string& item, int kind, int stoneOrSlot) {
        return {{"m_nItemSID", item}, {"m_nAdvenced", kind}, {"m_nStoneCode", stoneOrSlot}};
    }

    static TestClient::Fields Jewel(const std::string& item, int slot, int jewel) {
        return {{"m_nItemSID", item}, {"m_nSlotID", slot}, {"m_nStoneCode", jewel}, {"m_strMode", "CASH"}};
    }

    // Compares the player's state before and after, so a request that fails halfway and keeps part
    // of its changes is caught as well. The fields must not be empty, since the last one labels a
    // failure.
    template <class Request>
    void ExpectRefused(const TestClient::Fields& fields, const std::string& error = Errors::kInvalidData) {
        const std::string before = Snapshot();
        EXPECT_EQ(m_Client.Error<Request>(fields), error) << fields.back().m_strValue;
        EXPECT_EQ(Snapshot(), before);
    }
};

}  // namespace

TEST_F(EquipmentUpgradesTest, OneWornLockedBoundOrStrangeItemSavesTheWholeBatch) {
    const std::string spare = Give(Armor, 4);
    // The last two cases are an item belonging to another player and the spare itself, which the
    // loop then lists twice.
    const std::pair<std::string, const char*> cases[] = {
        {Give(PellowItem1, 3, &CItemData::hr_sid, 1), "MSG_ERROR_USE_ITEM"},
        {Give(Armor, 3, &CItemData::im_favorite, 1), "MSG_ERROR_LOCK_ITEM"},
        {Give(Armor, 3, &CItemData::im_belong, 7), "MSG_ERROR_BELONG_ITEM"},
        {SignIn("veteran").PlayerInfo().ITEM_OBJECT_INFO.back()->im_sid.Str(), Errors::kInvalidData},
        {spare, Errors::kInvalidData},
    };
    for (const auto& [item, error] : cases) {
        // The spare comes first in the batch, so handling items one by one would have destroyed it
        // before the bad one was reached.
        ExpectRefused<CDiassembleItemInfo>({{"m_strItemList", spare + "," + item}}, error);
    }

    // Alone, the same spare is accepted, so the refusals were due to its companions. Afterwards it
    // is gone, and its serial is no longer valid.
    const auto stones = m_Client.Ok<CDiassembleItemInfo>({{"m_strItemList", spare}}).ITEM_RESULT->ConsumableRet;
    EXPECT_EQ(stones[0]->im_code, "11004");
    EXPECT_EQ(stones[0]->im_add, "1");
    ExpectRefused<CDiassembleItemInfo>({{"m_strItemList", spare}});
}

TEST_F(EquipmentUpgradesTest, LevelsGoFromGoldToStonesToTheThirdOption) {
    // With the buildings gone, none of them can affect the price checked below.
    Edit([](Player& player) { player.Buildings().clear(); });
    const std::string sword = Give(Sword, 3, &CItemData::im_limit, 9);
    // At level 10 with a limit of 9, LIMITUP comes too early and LEVELUP is due. After that one
    // step the roles are swapped.
    ExpectRefused<CBreakLimitItemInfo>(Mode(sword, "LIMITUP"));
    EXPECT_EQ(m_Client.Ok<CBreakLimitItemInfo>(Mode(sword, "LEVELUP")).ITEM_RESULT->CoinAdd, "-2000");
    ExpectRefused<CBreakLimitItemInfo>(Mode(sword, "LEVELUP"));

    // The paid step led from 10 to 11, so five more end at 16, where the next is refused for good.
    for (int level = 12; level <= 16; ++level) {
        EXPECT_EQ(m_Client.Ok<CBreakLimitItemInfo>(Mode(sword, "LIMITUP")).im_level, ToText(level));
    }
    ExpectRefused<CBreakLimitItemInfo>(Mode(sword, "LIMITUP"), "MSG_BREAK_LIMIT_UNABLE");

    // At a limit of 25 the same mode no longer raises the limit but fills the third option.
    const std::string master = Give(Sword, 3, &CItemData::im_limit, 25);
    const auto awakened = m_Client.Ok<CBreakLimitItemInfo>(Mode(master, "LIMITUP"));
    EXPECT_EQ(awakened.im_limit, "25");
    EXPECT_NE(awakened.im_option_code3, "0");
    // 34 of these are too few for another go, so the refusal is about the price and not about the
    // item having reached its end.
    SetBalance(10912, 34);
    ExpectRefused<CBreakLimitItemInfo>(Mode(master, "LIMITUP"), Errors::kNotEnoughItems);
}

TEST_F(EquipmentUpgradesTest, EvolutionChangesTheLookAtMilestonesAndEnds) {
    // Makes a fresh item for each case, so no evolution carries over into the next.
    const auto at = [&](eEquipItemType type, int step) { return Give(type, 5, &CItemData::im_evolution, step); };
    // The pieces start with look 3. Going from step 3 to 4 keeps it, and going from 4 to 5 turns
    // it into 4 for armour but not for a ring.
    EXPECT_EQ(m_Client.Ok<CEvolutionItemInfo>(Mode(at(Armor, 3), "ITEM")).im_costume, "3");
    EXPECT_EQ(m_Client.Ok<CEvolutionItemInfo>(Mode(at(Armor, 4), "ITEM")).im_costume, "4");
    EXPECT_EQ(m_Client.Ok<CEvolutionItemInfo>(Mode(at(Ring, 4), "CASH")).im_costume, "3");
    EXPECT_EQ(m_Client.Ok<CEvolutionItemInfo>(Mode(at(Shield, 20), "ITEM")).im_evolution, "21");

    // The last step depends on the type: 15 for armour, 10 for a ring, 50 for a shield.
    ExpectRefused<CEvolutionItemInfo>(Mode(at(Armor, 15), "CASH"), kAtPeak);
    ExpectRefused<CEvolutionItemInfo>(Mode(at(Ring, 10), "CASH"), kAtPeak);
    ExpectRefused<CEvolutionItemInfo>(Mode(at(Shield, 50), "ITEM"), kAtPeak);
    // No peak, but the wrong payment: a shield at step 15 cannot be evolved for cash, though one
    // at step 20 went on with ITEM above.
    ExpectRefused<CEvolutionItemInfo>(Mode(at(Shield, 15), "CASH"));
    ExpectRefused<CEvolutionItemInfo>(Mode(at(Armor, 0), "FREE"));
}

TEST_F(EquipmentUpgradesTest, SlotsFillInOrderAndKeepTheirJewelWhenRolledAgain) {
    const std::string boots = Give(Shoes, 1);
    ExpectRefused<CEnchantItemInfo>(Enchant(boots, 0, 11401));
    ExpectRefused<CEnchantItemInfo>(Enchant(boots, 2, 11001));
    ExpectRefused<CEnchantItemInfo>(Enchant(boots, 3, 0));
    // No slot has been opened yet, so there is nothing to set a jewel into.
    ExpectRefused<CEnchantJewelItemInfo>(Jewel(boots, 1, 11403));

    EXPECT_EQ(m_Client.Ok<CEnchantItemInfo>(Enchant(boots, 0, 11001)).ENCHANT_RESULT->ec_slot_num, "1");
    const auto lucky = m_Client.Ok<CEnchantItemInfo>(Enchant(boots, 1, 11003));
    EXPECT_EQ(lucky.ITEM_RESULT->CashAdd, "-75");
    EXPECT_GE(AsInt(lucky.ENCHANT_RESULT->ec_slot_grade), 3);
    // Boots of rarity 1 hold two slots, and both are now filled.
    ExpectRefused<CEnchantItemInfo>(Enchant(boots, 0, 11001), "IDS_ERROR_ENCHANT_FULL");
    ExpectRefused<CEnchantItemInfo>(Enchant(boots, 3, 6));
    ExpectRefused<CEnchantJewelItemInfo>(Jewel(boots, 2, 11407));

    // Started after the plain price of 75 was checked, so the events bear on the two purchases
    // below and not on that one.
    m_Server.StartEvent("JEWEL", 80);
    m_Server.StartEvent("ENCHANT", 50);
    EXPECT_EQ(m_Client.Ok<CEnchantJewelItemInfo>(Jewel(boots, 2, 11403)).ITEM_RESULT->CashAdd, "-144");
    // Slot 1 here is the second one, counted from 0, while the jewel request above called it 2.
    // Its stone and jewel show that both survive the new roll.
    const auto rerolled = m_Client.Ok<CEnchantItemInfo>(Enchant(boots, 4, 1));
    EXPECT_EQ(rerolled.ITEM_RESULT->CashAdd, "-345");
    EXPECT_EQ(rerolled.ENCHANT_RESULT->ec_slot_stone, "11003");
    EXPECT_EQ(rerolled.ENCHANT_RESULT->ec_slot_jewel_type, "11403");
}

TEST_F(EquipmentUpgradesTest, InsigniasEndAndOnlyWornPiecesAreBound) {
    ExpectRefused<CInsigniaEnahcnatInfo>(Mode(Give(Armor, 3, &CItemData::im_insignia, 15), "LEVELUP"), kAtPeak);
    ExpectRefused<CBelongItemInfo>(Mode(Give(Armor, 3), "SET"), "MSG_BELONG_NEEDS_WEARER");

    // A wearer's serial in hr_sid is enough for the item to count as worn.
    const std::string bugle = Give(PellowItem1, 3, &CItemData::hr_sid, 1);
    EXPECT_EQ(m_Client.Ok<CInsigniaEnahcnatInfo>(Mode(bugle, "LEVELUP")).ITEM_RESULT->CoinAdd, "-80000");
    ExpectRefused<CBelongItemInfo>(Mode(bugle, "UNSET"));
    // Binding takes over the wearer, the 1 given to hr_sid. It works once: UNSET is refused before
    // it and a second SET after it.
    EXPECT_EQ(m_Client.Ok<CBelongItemInfo>(Mode(bugle, "SET")).im_belong, "1");
    ExpectRefused<CBelongItemInfo>(Mode(bugle, "SET"));
}
