#include "protocol/requests/HeroRequests.h"
#include "protocol/requests/ItemRequests.h"
#include "server/player/Loot.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

struct DisassemblyTest : ServerTest {
    DisassemblyTest() : ServerTest("veteran") {}

    /// The serial of a new hero, after `change` has had its way with it.
    std::string Give(HeroDesign design, const std::function<void(Player&, CHeroData&)>& change = {}) {
        std::string serial;
        Edit([&](Player& player) {
            const auto hero = player.Goods().GiveHero(MakeHero(player.GetWorld(), design));
            if (change) change(player, *hero);
            serial = hero->hr_sid;
        });
        return serial;
    }

    static TestClient::Fields Listing(const std::string& heroes, const std::string& mode = "") {
        return {{"m_strHeroList", heroes}, {"m_strMode", mode}};
    }
};

TEST_F(DisassemblyTest, PaysByRarityAndRefundsHalfOfTheGrades) {
    const std::string common = Give({.m_nCode = 1, .m_nRarity = 1});
    const std::string trained = Give({.m_nCode = 1, .m_nRarity = 4, .m_nGrade = 3});
    const std::string top = Give({.m_nCode = 1004, .m_nRarity = 6});
    const size_t before = State().HERO_INFO.size();

    const auto paid = m_Client.Ok<CDiassembleHeroInfo>(Listing(common + "," + trained + "," + top)).ITEM_RESULT;
    ASSERT_EQ(paid->StoneList.size(), 2u);
    EXPECT_EQ(paid->StoneList[0]->hs_add, "10");  // 1 + 5 + (3 + 6) / 2
    EXPECT_EQ(paid->StoneList[1]->hs_add, "20");
    EXPECT_EQ(paid->StoneList[1]->hs_add_ur, "1");
    EXPECT_EQ(paid->StoneAdd, "118");
    EXPECT_EQ(paid->ContainConsumable(11701), 1);
    EXPECT_EQ(paid->ContainConsumable(11703), 1);
    EXPECT_EQ(State().HERO_INFO.size(), before - 3);
}

TEST_F(DisassemblyTest, AHeroInUseGoesOnlyByForce) {
    const std::pair<const char*, std::function<void(Player&, CHeroData&)>> cases[] = {
        {"MSG_ERROR_LOCK_HERO_ITEM", [](Player&, CHeroData& hero) { hero.hr_favorite = "1"; }},
        {"MSG_ERROR_DIASSEMBLE_HERO_ITEM",
         [](Player& player, CHeroData& hero) { player.Items().back()->hr_sid = hero.hr_sid; }},
        {"MSG_ERROR_CONTAIN_HERO_ITEM",
         [](Player& player, CHeroData& hero) { player.Deck(eGameType::MainPVP)->hr_sid1 = hero.hr_sid; }},
        {"MSG_ERROR_PARTNER_HERO_ITEM",
         [](Player& player, CHeroData& hero) {
             hero.hr_second = player.Heroes().front()->hr_sid;
             player.Heroes().front()->hr_second = hero.hr_sid;
         }},
    };
    const std::string spare = Give({.m_nCode = 2});
    std::vector<int64_t> forced;
    for (const auto& [error, engage] : cases) {
        const std::string hero = Give({.m_nCode = 1}, engage);
        const std::string before = Snapshot();
        EXPECT_EQ(m_Client.Error<CDiassembleHeroInfo>(Listing(spare + "," + hero)), error);
        EXPECT_EQ(Snapshot(), before) << error;
        EXPECT_EQ(m_Client.Error<CDiassembleHeroInfo>(Listing(hero, "FORCED")), "") << error;
        forced.push_back(std::stoll(hero));
    }
    const auto state = State();
    EXPECT_EQ(state.HERO_INFO.front()->hr_second, "0");
    EXPECT_EQ(state.ITEM_OBJECT_INFO.back()->hr_sid, "0");
    for (const int64_t hero : forced) {
        EXPECT_TRUE(std::ranges::none_of(state.HERO_INFO, [&](const auto& kept) { return kept->hr_sid_i() == hero; }));
        for (const auto& deck : state.DECK_INFO) EXPECT_FALSE(deck->ContainsSID(hero)) << deck->hd_type.Str();
    }
}

TEST_F(DisassemblyTest, RefusesMalformedListsAndOtherPlayersHeroes) {
    const std::string mine = Give({.m_nCode = 1});
    const std::string theirs = SignIn("beginner").PlayerInfo().HERO_INFO.front()->hr_sid;
    const std::string before = Snapshot();
    for (const auto& fields : {Listing(""), Listing(mine + "," + mine), Listing(theirs), Listing(theirs, "FORCED"),
                               Listing(HeroList(2), "FORCED"), Listing(mine, "GENTLY")}) {
        EXPECT_NE(m_Client.Error<CDiassembleHeroInfo>(fields), "") << fields[0].m_strValue << fields[1].m_strValue;
    }
    EXPECT_NE(m_Client.Error<CLockStateInfo>({{"m_strTargetList", mine + "," + theirs}, {"m_nType", 11}}), "");
    EXPECT_NE(m_Client.Error<CLockStateInfo>({{"m_strTargetList", mine}, {"m_nType", 12}}), "");
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DisassemblyTest, LocksAndUnlocksHeroesAndItems) {
    const Text item = State().ITEM_OBJECT_INFO.front()->im_sid;
    for (const int mark : {1, 0}) {
        m_Client.Ok<CLockStateInfo>({{"m_strTargetList", HeroList(2)}, {"m_nType", 10 + mark}});
        m_Client.Ok<CLockStateInfo>({{"m_strTargetList", item}, {"m_nType", 20 + mark}});
        const auto state = State();
        EXPECT_EQ(state.HERO_INFO[1]->hr_favorite, ToText(mark));
        EXPECT_EQ(state.HERO_INFO[2]->hr_favorite, "0");
        EXPECT_EQ(state.ITEM_OBJECT_INFO.front()->im_favorite, ToText(mark));
    }
}

}  // namespace
