#include "protocol/requests/CraftRequests.h"
#include "screens/items/craft/CraftShopWindow.h"
#include "tests/support/game/GameTest.h"

namespace {

using CraftShopTest = GameTest;

TEST_F(CraftShopTest, AReplyThatIsOutOfDateChangesNothing) {
    const std::pair<Text, bool> replies[] = {{Text(), false}, {"41", true}, {"40", false}, {"41", false},
                                             {"x", false},    {"0", true},  {"1", true}};
    for (const auto& [sequence, taken] : replies) {
        const auto shop = MakeShared<CCraftShopInfo>();
        EXPECT_EQ(Root().m_CraftShopWindow->Accept({.CRAFT_SHOP_INFO = shop, .PSQ = sequence}), taken)
            << sequence.Str();
        EXPECT_EQ(Session().CRAFT_SHOP_INFO == shop, taken) << sequence.Str();
    }
}

}  // namespace
