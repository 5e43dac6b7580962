/*
 * Opens the point shop once for each pair of ranks and reads back the points owed, the rank
 * already paid and whether the claim button works.
 */
#include "battle/flow/start/ColosseumStartWindow.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "screens/economy/shop/points/SpecialShopWindow.h"
#include "shell/widgets/UIButtonHelper.h"
#include "tests/support/game/GameTest.h"

namespace {

using PointShopTest = GameTest;

// Every place climbed below 10000 is worth a point, below 1000 eleven and below 100 a hundred and eleven; a rank that
// is no position, as an unreadable standing leaves it, is owed nothing.
TEST_F(PointShopTest, TheBestRankRewardCountsThePlacesClimbedSinceTheLastPayment) {
    SpecialShopWindow& shop = *Root().m_SpecialShopWindow;
    ColosseumStartWindow& league = *Root().m_ColsseumStartWindow;
    // From 10000 to 50 the climb is 9950 places at 1 point, 950 of them worth 10 more and 50 worth
    // another 100: 9950 + 9500 + 5000 = 24450. From 500 to 300 it is 200 * 11 = 2200. An unclimbed
    // 10000 reads "Locked", while an unclimbed 80 reads "0".
    const struct {
        int paidRank, rank;
        const char *owed, *paidUpTo;
        bool claimable;
    } cases[] = {
        {10'000, 50, "24450", "For every rank above 10000", true},
        {500, 300, "2200", "Paid up to rank 500", true},
        {80, 80, "0", "Paid up to rank 80", false},
        {10'000, 10'000, "Locked", "For every rank above 10000", false},
        {10'000, -1, "Locked", "For every rank above 10000", false},
        {-1, 50, "0", "For every rank above 10000", false},
    };
    for (const auto& c : cases) {
        // The window takes both ranks from the league window when it is shown, so they must be set
        // first; m_nMaxRank plays the part of the rank last paid.
        league.m_nMaxRank = c.paidRank;
        league.m_nCurrentRank = c.rank;
        shop.ShowSpecialShopWindow(eSpecialShopType::Colosseum, {}, 0);
        const Node& page = shop.GetNode();
        EXPECT_EQ(FindNamed(page, "m_RewardPoint")->GetComponent<Label>()->GetText(), c.owed)
            << c.paidRank << ' ' << c.rank;
        EXPECT_EQ(FindNamed(page, "m_RewardRank")->GetComponent<Label>()->GetText(), c.paidUpTo) << c.paidRank;
        EXPECT_EQ(FindNamed(page, "m_ClaimButton")->GetComponent<UIButtonHelper>()->m_Button->IsEnabled(), c.claimable)
            << c.rank;
        // Closed so that the next case starts with a fresh opening.
        shop.OnCloseWindow();
    }
}

}  // namespace
