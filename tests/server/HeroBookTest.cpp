#include "protocol/requests/HeroRequests.h"
#include "server/player/Loot.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

struct HeroBookTest : ServerTest {
    std::string Give(int code, int costume) {
        std::string serial;
        Edit([&](Player& player) {
            const HeroDesign design{.m_nCode = code, .m_nCostume = costume};
            serial = player.Goods().GiveHero(MakeHero(player.GetWorld(), design))->hr_sid;
        });
        return serial;
    }

    std::string Claim(int code, int costume) {
        return m_Client.Error<CRecvHeroBookRewardInfo>({{"m_nHeroCode", code}, {"m_nHeroCostume", costume}});
    }
};

TEST_F(HeroBookTest, EachCollectedEntryPaysOnce) {
    SetBalance(eItemType::Coin, 0);
    SetBalance(eItemType::Cash, 0);
    Give(1, 0);
    Give(1004, 9);
    Edit([](Player& player) { player.Goods().GiveHeroStones(2, 1); });

    for (const auto& [code, costume] : {std::pair{1, 0}, {2, 0}, {1004, 8}}) {
        EXPECT_EQ(Claim(code, costume), "") << code;
        EXPECT_EQ(Claim(code, costume), Errors::kAlreadyReceived) << code;
    }
    for (const auto& [code, costume] : {std::pair{3, 0}, {1004, 1}})
        EXPECT_EQ(Claim(code, costume), Errors::kNotEarned);
    for (const auto& [code, costume] : {std::pair{2, 2}, {1004, 0}, {1004, 9}, {4001, 0}, {777, 0}}) {
        EXPECT_EQ(Claim(code, costume), Errors::kInvalidData) << code;
    }
    EXPECT_EQ(Balance(eItemType::Coin), 300'000);
    EXPECT_EQ(Balance(eItemType::Cash), 150);
}

TEST_F(HeroBookTest, ACostumeStaysCollectedWhenItsWearerIsGone) {
    const auto reply = m_Client.Ok<CDiassembleHeroInfo>({{"m_strHeroList", Give(1000, 1) + "," + Give(1000, 3)}});
    EXPECT_EQ(reply.ITEM_RESULT->StoneList.at(0)->hs_costume, "5");
    EXPECT_EQ(Claim(1000, 3), "");
}

}  // namespace
