/*
 * Checks which free items are proposed to a hero for its equipment slots. Each test adds items to
 * the session and compares the proposals, order included. Proposals runs the steps in the order
 * they need: item powers first, then the best lists built from them, then the hero's choice.
 */
#include "tests/data/power/PowerTest.h"

namespace {

using enum eEquipItemType;

class AutoEquipTest : public PowerTest {
protected:
    using Items = RecordList<CItemData>;

    Items Proposals(bool ignoreBound = false) {
        Session().CalcAllCP();
        Session().MakeBestItemList();
        return m_hHero->CheckAutoEquipable(ignoreBound);
    }

    Shared<CHeroData> m_hHero = AddHero(kKnight);
};

TEST_F(AutoEquipTest, ProposesTheFirstStrongestFreeItemOfEachSlotThatTheClassUses) {
    // The bow is not for this class, and the armor of rarity 5 is already worn by another hero. Of
    // the two equal armors the first added wins.
    const auto sword = AddItem(Sword);
    AddItem(Bow);
    AddItem(Armor);
    const auto armor = AddItem(Armor, R"({"im_rare": "2"})");
    AddItem(Armor, R"({"im_rare": "2"})");
    AddItem(Armor, R"({"im_rare": "5"})", AddHero(kKnight));
    AddItem(PellowItem1);
    EXPECT_EQ(Proposals(), (Items{armor, sword}));
}

TEST_F(AutoEquipTest, OnlyAStrongerItemReplacesTheOneWorn) {
    AddItem(Armor, "{}", m_hHero);
    AddItem(Armor);
    EXPECT_EQ(Proposals(), Items{});

    const auto better = AddItem(Armor, R"({"im_poten": "1"})");
    EXPECT_EQ(Proposals(), Items{better});
}

TEST_F(AutoEquipTest, TheHerosOwnWeaponWinsATieAndIsProposedOnce) {
    AddHeroRow(1004, R"({"hr_class": "0"})");
    m_hHero = AddHero(1004);
    const auto own = AddItem(Sword, R"({"im_costume": "1004"})");
    const auto general = AddItem(Sword);
    AddItem(Sword, R"({"im_costume": "1000", "im_rare": "6"})");
    // Powers set by hand make an exact tie. They have to outlast the recalculation in Proposals,
    // or 801 below would change nothing.
    own->CP_Cache = general->CP_Cache = 800;
    EXPECT_EQ(Proposals(), Items{own});

    general->CP_Cache = 801;
    EXPECT_EQ(Proposals(), (Items{own, general}));
}

TEST_F(AutoEquipTest, BoundItemsGoOnlyToTheirHeroAndOnlyWhenAskedFor) {
    const auto general = AddItem(Ring);
    const auto bound = AddItem(Ring, R"({"im_rare": "2"})");
    bound->im_belong = m_hHero->hr_sid;
    // An item bound to another hero stays out both times, however strong it is. With true the
    // hero's own bound ring is passed over as well.
    AddItem(Ring, R"({"im_rare": "6", "im_belong": "9"})");
    EXPECT_EQ(Proposals(false), Items{bound});
    EXPECT_EQ(Proposals(true), Items{general});
}

}  // namespace
