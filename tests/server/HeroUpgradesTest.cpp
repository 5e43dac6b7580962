#include <set>

#include "data/rules/UpgradeRules.h"
#include "protocol/requests/HeroRequests.h"
#include "protocol/requests/ItemRequests.h"
#include "server/player/Loot.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

constexpr int kRowan = 1004;
constexpr const char* kInvalid = Errors::kInvalidData;

struct HeroUpgradesTest : ServerTest {
    HeroUpgradesTest() : ServerTest("trainer") {}

    /// Coins, moonstones, Tally's stones, and the stones of the hero's kind.
    using Purse = std::array<int64_t, 4>;

    Purse PurseFor(const Text& hero) {
        Purse purse;
        Edit([&](Player& player) {
            const Profile& profile = player.Info();
            const auto stones = player.StonesOf(player.Hero(AsLong(hero))->hr_code_i());
            purse = {AsLong(profile.pl_coin), AsLong(profile.pl_cash), AsLong(profile.pl_stone),
                     AsLong(stones->hs_count)};
        });
        return purse;
    }

    template <class Request>
    Purse Paid(const Text& hero, TestClient::Fields fields = {}) {
        Purse paid = PurseFor(hero);
        fields.emplace_back("m_nHeroSID", hero);
        m_Client.Ok<Request>(fields);
        std::ranges::transform(paid, PurseFor(hero), paid.begin(), std::minus());
        return paid;
    }

    /// The refusal, which must have changed nothing.
    template <class Request>
    std::string Refused(const TestClient::Fields& fields) {
        const std::string before = Snapshot();
        const std::string error = m_Client.Error<Request>(fields);
        EXPECT_EQ(Snapshot(), before) << Request::kType.m_strTag;
        return error;
    }

    template <class Request>
    std::string RefusedFor(const Text& hero, TestClient::Fields fields = {}) {
        fields.emplace_back("m_nHeroSID", hero);
        return Refused<Request>(fields);
    }

    void Set(const Text& hero, Text CHeroData::* member, int value) {
        Edit([&](Player& player) { (*player.Hero(AsLong(hero))).*member = ToText(value); });
    }

    Shared<CHeroData> Hero(const Text& serial) {
        return FindBy<CHeroData>(State().HERO_INFO, &CHeroData::hr_sid, AsLong(serial));
    }

    Text NewItem(eEquipItemType kind, const std::function<void(CItemData&)>& adjust = [](CItemData&) {}) {
        Text serial;
        Edit([&](Player& player) {
            const auto item = player.Goods().GiveItem(RollItemFor(player, {.m_nCode = static_cast<int>(kind)}));
            adjust(*item);
            serial = item->im_sid;
        });
        return serial;
    }

    static TestClient::Fields Costume(const char* mode, int costume, int keep = 0) {
        return {{"m_strMode", mode}, {"m_nCostume", costume}, {"m_nKeepOption", keep}};
    }

    static TestClient::Fields Equip(const Text& item, int type = 1) {
        return {{"m_nItemSID", item}, {"m_nType", type}};
    }

    const Records<CHeroData> m_Heroes = State().HERO_INFO;
    const Text m_Rowan = m_Heroes.at(0)->hr_sid;
    const Text m_BetterCopy = m_Heroes.at(1)->hr_sid;
    const Text m_WorseCopy = m_Heroes.at(2)->hr_sid;
    const Text m_Wren = m_Heroes.at(3)->hr_sid;
    const Text m_Berrybop = m_Heroes.at(4)->hr_sid;
};

TEST_F(HeroUpgradesTest, LevelsAndGradesCostDoubleForLeadersAndPartnersAndHaveCaps) {
    Edit([](Player& player) { player.Goods().GiveHeroStones(76, 3); });
    EXPECT_EQ(Paid<CLevelUpHeroInfo>(m_Rowan), (Purse{548'820, 0, 3, 0}));
    EXPECT_EQ(Paid<CLevelUpHeroInfo>(m_Berrybop), (Purse{40'050, 0, 2, 0}));
    EXPECT_EQ(Paid<CGradeUpHeroInfo>(m_Rowan), (Purse{0, 0, 144, 18}));
    EXPECT_EQ(Paid<CGradeUpHeroInfo>(m_Rowan), (Purse{0, 0, 196, 35}));
    EXPECT_EQ(Paid<CGradeUpHeroInfo>(m_Wren), (Purse{0, 0, 4, 3}));

    Set(m_Rowan, &CHeroData::hr_level, 40);
    Set(m_Rowan, &CHeroData::hr_grade, 10);
    EXPECT_EQ(RefusedFor<CLevelUpHeroInfo>(m_Rowan), "IDS_ERROR_HERO_LEVEL_CAP");
    EXPECT_EQ(RefusedFor<CGradeUpHeroInfo>(m_Berrybop), "IDS_ERROR_HERO_AT_BEST");
    const auto exchange = m_Client.Ok<CGradeUpHeroInfo>({{"m_nHeroSID", m_Rowan}});
    EXPECT_EQ(exchange.hr_grade, "10");
    EXPECT_EQ(exchange.ITEM_RESULT->StoneList[0]->hs_add, "-50");
    EXPECT_EQ(exchange.ITEM_RESULT->StoneList[0]->hs_urcnt, "5");
}

TEST_F(HeroUpgradesTest, TooLittleOfAnyPartOfAPriceChangesNothing) {
    SetBalance(eItemType::Stone, 2);
    SetBalance(eItemType::Cash, 49);
    EXPECT_EQ(RefusedFor<CLevelUpHeroInfo>(m_Rowan), Errors::kNotEnoughStones);
    EXPECT_EQ(RefusedFor<CGradeUpHeroInfo>(m_Rowan), Errors::kNotEnoughStones);
    EXPECT_EQ(RefusedFor<CEvolutionSoulInfo>(m_Berrybop), Errors::kNotEnoughStones);
    EXPECT_EQ(RefusedFor<CGradeUpHeroInfo>(m_Wren), Errors::kNotEnoughHeroStones);
    EXPECT_EQ(RefusedFor<CTaticsInfo>(m_Rowan, {{"m_strMode", "CASH_ADD"}}), Errors::kNotEnoughCash);
    EXPECT_EQ(RefusedFor<CChangeCostumeInfo>(m_Rowan, Costume("CASH", 1)), Errors::kNotEnoughCash);
    EXPECT_EQ(Refused<CInquiryInfo>({{"m_nTargetSID", m_Rowan}, {"m_nType", 10}}), Errors::kNotEnoughCash);

    SetBalance(eItemType::Stone, 100);
    SetBalance(eItemType::Coin, 548'819);
    EXPECT_EQ(RefusedFor<CLevelUpHeroInfo>(m_Rowan), Errors::kNotEnoughCoin);
}

TEST_F(HeroUpgradesTest, AnotherPlayersHeroesAndItemsAreRefused) {
    const auto other = SignIn("trainer").PlayerInfo();
    const Text theirs = other.HERO_INFO[0]->hr_sid;
    const Text theirItem = other.ITEM_OBJECT_INFO[0]->im_sid;
    const Text ring = NewItem(eEquipItemType::Ring);
    const std::string errors[] = {
        RefusedFor<CLevelUpHeroInfo>(theirs),
        RefusedFor<CGradeUpHeroInfo>(theirs),
        RefusedFor<CEvolutionSoulInfo>(theirs),
        RefusedFor<CURPotenUpInfo>(other.HERO_INFO[1]->hr_sid),
        RefusedFor<CTaticsInfo>(theirs, {{"m_strMode", "ORB_ADD"}}),
        RefusedFor<CChangeCostumeInfo>(theirs, Costume("STONE", 1)),
        RefusedFor<CAbsorbHeroInfo>(m_Rowan, {{"m_nTargetSID", other.HERO_INFO[1]->hr_sid}}),
        RefusedFor<CSecondHeroInfo>(m_Rowan, {{"m_strMode", "SET"}, {"m_nSecondHeroSID", other.HERO_INFO[3]->hr_sid}}),
        RefusedFor<CEquipItemInfo>(theirs, Equip(ring)),
        RefusedFor<CEquipItemInfo>(theirs, Equip("2", 4)),
        RefusedFor<CEquipItemInfo>(m_Rowan, Equip(theirItem, 2)),
        Refused<CEquipItemListInfo>({{"m_strItemList", ring}, {"m_strHeroList", theirs}}),
        Refused<CInquiryInfo>({{"m_nTargetSID", theirs}, {"m_nType", 10}}),
    };
    EXPECT_THAT(errors, testing::Each(kInvalid));
}

TEST_F(HeroUpgradesTest, ASoulGrowsForALeaderAndFeedsTheLeaderForItsTeam) {
    Set(m_Rowan, &CHeroData::hr_soul, 3);
    EXPECT_EQ(Paid<CEvolutionSoulInfo>(m_Rowan), (Purse{0, 0, 460, 24}));
    EXPECT_EQ(Hero(m_Rowan)->hr_soul, "4");
    EXPECT_EQ(Paid<CEvolutionSoulInfo>(m_Berrybop)[2], 85);
    EXPECT_EQ(PurseFor(m_Rowan)[3], 200 - 24 + 3);

    Set(m_Rowan, &CHeroData::hr_soul, 10);
    Set(m_Wren, &CHeroData::hr_grade, 7);
    EXPECT_EQ(RefusedFor<CEvolutionSoulInfo>(m_Rowan), "IDS_ERROR_HERO_AT_BEST");
    EXPECT_EQ(RefusedFor<CEvolutionSoulInfo>(m_BetterCopy), "IDS_ERROR_HERO_GRADE_LOW");
    EXPECT_EQ(RefusedFor<CEvolutionSoulInfo>(m_Wren), kInvalid);
}

TEST_F(HeroUpgradesTest, PotentialIsRevealedOnceAndRaisedWithOrbs) {
    const Text ring = NewItem(eEquipItemType::Ring, [](CItemData& item) { item.im_hidden_poten = "1"; });
    const TestClient::Fields inquiry = {{"m_nTargetSID", m_Rowan}, {"m_nType", 10}};
    EXPECT_EQ(RefusedFor<CURPotenUpInfo>(m_Rowan), kInvalid);
    EXPECT_EQ(m_Client.Ok<CInquiryInfo>(inquiry).ITEM_RESULT->CashAdd, "-50");
    EXPECT_EQ(m_Client.Ok<CInquiryInfo>({{"m_nTargetSID", ring}, {"m_nType", 20}}).ITEM_RESULT->CashAdd, "-25");
    EXPECT_EQ(Refused<CInquiryInfo>(inquiry), "IDS_ERROR_STALE_REQUEST");

    EXPECT_EQ(m_Client.Ok<CURPotenUpInfo>({{"m_nHeroSID", m_Rowan}}).hs_urcnt, "3");
    EXPECT_EQ(m_Client.Ok<CURPotenUpInfo>({{"m_nHeroSID", m_Rowan}}).hs_urcnt, "1");
    EXPECT_EQ(RefusedFor<CURPotenUpInfo>(m_Rowan), Errors::kNotEnoughHeroStones);
    Set(m_Rowan, &CHeroData::hr_extra_poten, 10);
    EXPECT_EQ(RefusedFor<CURPotenUpInfo>(m_Rowan), "IDS_ERROR_HERO_AT_BEST");
}

TEST_F(HeroUpgradesTest, OnlyABareUnlockedCopyOfNoLowerRarityIsAbsorbed) {
    const auto refusal = [&](const Text& hero, const Text& copy) {
        return RefusedFor<CAbsorbHeroInfo>(hero, {{"m_nTargetSID", copy}});
    };
    Set(m_BetterCopy, &CHeroData::hr_favorite, 1);
    EXPECT_EQ(refusal(m_Rowan, m_Rowan), kInvalid);
    EXPECT_EQ(refusal(m_Rowan, m_Wren), kInvalid);
    EXPECT_EQ(refusal(m_Rowan, m_WorseCopy), "MSG_ABSORB_RARE_ERR");
    EXPECT_EQ(refusal(m_WorseCopy, m_Rowan), "MSG_ABSORB_ITEM_ERR");
    EXPECT_EQ(refusal(m_Rowan, m_BetterCopy), "IDS_ERROR_ABSORB_LOCKED");

    Set(m_BetterCopy, &CHeroData::hr_favorite, 0);
    Set(m_BetterCopy, &CHeroData::hr_costume, 2);
    Set(m_Rowan, &CHeroData::hr_costume, 4);
    m_Client.Ok<CAbsorbHeroInfo>({{"m_nHeroSID", m_Rowan}, {"m_nTargetSID", m_BetterCopy}});
    const auto rowan = Hero(m_Rowan);
    EXPECT_THAT(
        (std::array{rowan->hr_rare, rowan->hr_poten, rowan->hr_hidden_poten, rowan->hr_costume, rowan->hr_level}),
        testing::ElementsAre("6", "80", "0", "4", "38"));
    EXPECT_FALSE(Hero(m_BetterCopy));
}

TEST_F(HeroUpgradesTest, APartnerIsOfTheRightKindRareAndFree) {
    const auto pair = [](const char* mode, const Text& partner) {
        return TestClient::Fields{{"m_strMode", mode}, {"m_nSecondHeroSID", partner}};
    };
    EXPECT_EQ(RefusedFor<CSecondHeroInfo>(m_Rowan, pair("SET", m_Berrybop)), kInvalid);
    Paid<CSecondHeroInfo>(m_Rowan, pair("SET", m_Wren));
    EXPECT_EQ(Hero(m_Wren)->hr_second, m_Rowan);
    EXPECT_EQ(RefusedFor<CSecondHeroInfo>(m_BetterCopy, pair("SET", m_Wren)), "IDS_ERROR_PARTNER_TAKEN");
    EXPECT_EQ(RefusedFor<CSecondHeroInfo>(m_BetterCopy, pair("CLEAR", m_Wren)), kInvalid);
    Paid<CSecondHeroInfo>(m_Rowan, pair("CLEAR", m_Wren));
    Set(m_Wren, &CHeroData::hr_rare, 4);
    EXPECT_EQ(RefusedFor<CSecondHeroInfo>(m_Rowan, pair("SET", m_Wren)), "MSG_SECOND_RARE_ERR");
}

TEST_F(HeroUpgradesTest, FiveDifferentTacticsAreLearnedAtRisingPrices) {
    const TestClient::Fields cash = {{"m_strMode", "CASH_ADD"}};
    const TestClient::Fields stones = {{"m_strMode", "ORB_ADD"}};
    const TestClient::Fields forget = {{"m_strMode", "DELETE"}, {"m_nSlotNumber", 2}};
    EXPECT_EQ(RefusedFor<CTaticsInfo>(m_Berrybop, cash), kInvalid);
    EXPECT_EQ(RefusedFor<CTaticsInfo>(m_BetterCopy, cash), "IDS_ERROR_HERO_GRADE_LOW");
    EXPECT_EQ(RefusedFor<CTaticsInfo>(m_Rowan, forget), kInvalid);

    EXPECT_EQ(Paid<CTaticsInfo>(m_Rowan, cash), (Purse{0, 50, 0, 0}));
    EXPECT_EQ(Paid<CTaticsInfo>(m_Rowan, stones), (Purse{0, 0, 0, 2}));
    m_Server.StartEvent("TATICS", 50);
    for (const int price : {175, 250, 325}) EXPECT_EQ(Paid<CTaticsInfo>(m_Rowan, cash)[1], price);
    EXPECT_EQ(RefusedFor<CTaticsInfo>(m_Rowan, stones), "LABEL_TATICS_FULL");
    EXPECT_EQ(Paid<CTaticsInfo>(m_Rowan, forget), Purse{});
    EXPECT_EQ(Paid<CTaticsInfo>(m_Rowan, stones)[3], 5);

    const auto tactics = State().TATICS_INFO[0];
    std::set<int> types;
    for (int slot = 1; slot <= 5; ++slot) types.insert(AsInt(tactics->Slot(slot).type));
    EXPECT_THAT(types, testing::AllOf(testing::SizeIs(5), testing::Each(testing::Gt(0))));
}

TEST_F(HeroUpgradesTest, CostumesArePricedByLookLockAndSale) {
    const auto option = [&](int slot) {
        return std::pair<Text, Text>(UpgradeRules::CostumeOption(*Hero(m_Rowan), slot));
    };
    EXPECT_EQ(RefusedFor<CChangeCostumeInfo>(m_Rowan, Costume("LOCK", 0, 1)), kInvalid);
    EXPECT_EQ(RefusedFor<CChangeCostumeInfo>(m_Rowan, Costume("STONE", 8)), kInvalid);
    EXPECT_EQ(RefusedFor<CChangeCostumeInfo>(m_Berrybop, Costume("STONE", 1)), kInvalid);
    EXPECT_EQ(Paid<CChangeCostumeInfo>(m_Rowan, Costume("CASH", 3)), (Purse{0, 250, 0, 0}));
    EXPECT_EQ(RefusedFor<CChangeCostumeInfo>(m_Rowan, Costume("CASH", 3, 1)), "MSG_COSTUME_CHANGE_ERR");

    const auto locked = option(2);
    const auto loose = option(3);
    Paid<CChangeCostumeInfo>(m_Rowan, Costume("LOCK", 3, 2));
    EXPECT_EQ(Paid<CChangeCostumeInfo>(m_Rowan, Costume("STONE", 1, 1)), (Purse{0, 0, 0, 2}));
    EXPECT_EQ(option(3), loose);
    m_Server.StartEvent("COSTUME", 80);
    EXPECT_EQ(Paid<CChangeCostumeInfo>(m_Rowan, Costume("CASH", 6))[1], 680);
    EXPECT_EQ(option(2), locked);
    EXPECT_NE(option(3), loose);

    // Asking for another secret look gives the one not worn, and the book notes all four.
    EXPECT_EQ(Paid<CChangeCostumeInfo>(m_Rowan, Costume("ITEM", 7)), Purse{});
    EXPECT_EQ(RefusedFor<CChangeCostumeInfo>(m_Rowan, Costume("ITEM", 7)), Errors::kNotEnoughItems);
    EXPECT_EQ(Paid<CChangeCostumeInfo>(m_Rowan, Costume("BASE", 6, 1)), Purse{});
    EXPECT_EQ(Hero(m_Rowan)->hr_costume, "0");
    Edit([](Player& player) { EXPECT_EQ(AsInt(player.StonesOf(kRowan)->hs_costume), 0b1100101); });
}

TEST_F(HeroUpgradesTest, EquipmentSwapsAndMustFitItsWearer) {
    using enum eEquipItemType;
    const auto wear = [&](const Text& item, const Text& wearer) {
        return m_Client.Ok<CEquipItemInfo>({{"m_nItemSID", item}, {"m_nHeroSID", wearer}, {"m_nType", 1}});
    };
    const Text sword = NewItem(Sword);
    const Text bugle = NewItem(PellowItem1);
    EXPECT_EQ(wear(sword, m_Rowan).UNEQUIP_ITEM->hr_sid, "0");
    EXPECT_FALSE(wear(sword, m_Rowan).UNEQUIP_ITEM);
    EXPECT_EQ(wear(bugle, "0").EQUIP_ITEM->hr_sid, "1");
    EXPECT_EQ(wear(NewItem(PellowItem1), "1").UNEQUIP_ITEM->im_sid, bugle);

    const Text bound = NewItem(Ring, [&](CItemData& item) { item.im_belong = m_Wren; });
    for (const Text& unfit :
         {NewItem(Bow), bugle, bound, NewItem(Sword, [](CItemData& item) { item.im_costume = "1000"; })}) {
        EXPECT_EQ(RefusedFor<CEquipItemInfo>(m_Rowan, Equip(unfit)), "IDS_ERROR_ITEM_UNFIT");
    }
    EXPECT_EQ(RefusedFor<CEquipItemInfo>("0", Equip(sword)), "IDS_ERROR_ITEM_UNFIT");

    const std::string items = NewItem(Helmet).Str() + "," + bound.Str();
    const auto list = [&](const std::string& heroes) {
        return TestClient::Fields{{"m_strItemList", items}, {"m_strHeroList", heroes}};
    };
    EXPECT_EQ(Refused<CEquipItemListInfo>(list(m_Wren)), kInvalid);
    EXPECT_EQ(Refused<CEquipItemListInfo>(list(m_Rowan.Str() + "," + m_Rowan.Str())), "IDS_ERROR_ITEM_UNFIT");
    EXPECT_EQ(m_Client.Ok<CEquipItemListInfo>(list(m_Rowan.Str() + "," + m_Wren.Str())).EQUIP_INFO.size(), 2u);
}

}  // namespace
