/*
 * Raises creature skills one level at a time and checks price, limit and refusals. For each skill
 * the test sets level and balances directly, tries with one coin or one stone too few, pays the
 * exact price, and then tries once more at the limit. Snapshots show that a refused attempt takes
 * nothing.
 */
#include "protocol/requests/HeroRequests.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

struct CreatureSkillsTest : ServerTest {
    void SetLevel(const std::string& field, int level) {
        // Finds the level by its field name and writes through the result, so the name must be
        // that of an existing text field.
        Edit([&](Player& player) { *Json::FindText(player.Info(), field) = ToText(level); });
    }
};

TEST_F(CreatureSkillsTest, EachLevelHasItsPriceAndEachSkillItsLimit) {
    struct Case {
        int code;
        const char* field;
        int level, coins, stones, limit;
    };
    // `level` is the level before the raise, `coins` and `stones` the price of the next one. The
    // main skill at level 9, for example, costs 5,190,000 coins and 9 stones to reach 10.
    const Case cases[] = {{5, "pl_tobble_skill5", 0, 10'000, 0, 20},
                          {8, "pl_tobble_skill8", 7, 1'510'000, 0, 20},
                          {13, "pl_tobble_skill13", 0, 10'130'000, 0, 30},
                          {14, "pl_tobble_skill14", 1, 5'130'000, 0, 2},
                          {100, "pl_tobble_mainskill", 9, 5'190'000, 9, 30}};
    for (const Case& skill : cases) {
        SCOPED_TRACE(skill.code);
        const TestClient::Fields raise = {{"m_nSkillCode", skill.code}};
        SetLevel(skill.field, skill.level);
        // The stones are complete while one coin is missing, so only the coins can cause the
        // refusal.
        SetBalance(eItemType::Stone, skill.stones);
        SetBalance(eItemType::Coin, skill.coins - 1);
        const std::string poor = Snapshot();
        EXPECT_EQ(m_Client.Error<CLevelupTobbleSkillInfo>(raise), Errors::kNotEnoughCoin);
        EXPECT_EQ(Snapshot(), poor);

        SetBalance(eItemType::Coin, skill.coins);
        if (skill.stones > 0) {
            // Now the coins suffice and one stone is missing. Skills that cost no stones skip
            // this.
            SetBalance(eItemType::Stone, skill.stones - 1);
            const std::string stoneless = Snapshot();
            EXPECT_EQ(m_Client.Error<CLevelupTobbleSkillInfo>(raise), Errors::kNotEnoughStones);
            EXPECT_EQ(Snapshot(), stoneless);
            SetBalance(eItemType::Stone, skill.stones);
        }
        const auto levels = m_Client.Ok<CLevelupTobbleSkillInfo>(raise).TOBBLE_SKILL_INFO;
        EXPECT_EQ(*Json::FindText(*levels, skill.field), ToText(skill.level + 1));
        // The balances held exactly the price, so anything left over would mean that too little
        // was charged.
        EXPECT_EQ(Balance(eItemType::Coin) + Balance(eItemType::Stone), 0);

        // The balances are empty here, yet the answer names the limit: that is checked before the
        // price.
        SetLevel(skill.field, skill.limit);
        EXPECT_EQ(m_Client.Error<CLevelupTobbleSkillInfo>(raise), "IDS_ERROR_SKILL_MASTERED");
    }
    // A code that belongs to no skill is refused as bad data.
    EXPECT_EQ(m_Client.Error<CLevelupTobbleSkillInfo>({{"m_nSkillCode", 15}}), Errors::kInvalidData);
}

}  // namespace
