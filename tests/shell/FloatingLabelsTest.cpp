/*
 * Checks the labels that float up for stat changes and item amounts. The fixture installs itself
 * as the shell's services, so that session code puts its labels under m_hArea, where Texts reads
 * them back in order.
 */
#include <gmock/gmock.h>

#include "data/services/ShellServices.h"
#include "engine/widgets/Label.h"
#include "shell/labels/AnimateItemAddLabel.h"
#include "tests/support/data/StoreTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class FloatingLabelsTest : public StoreTest, ShellServices {
protected:
    FloatingLabelsTest() { Install(); }

    Ref<Node> StatAnimationArea() override { return m_hArea; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& label : m_hArea.GetComponentsInChildren<Label>()) texts.push_back(label->GetText());
        return texts;
    }

    Node& m_hArea = m_hScene.Root().AddChild();
};

// Amounts are cut towards zero: 12.7 shows as 12, -3.9 as -3, and -0.9 becomes 0 and gets no
// label. The reset drops the critical change that is still waiting, while labels already on show
// fade in their own time.
TEST_F(FloatingLabelsTest, StatChangesAppearOneByOneAndFadeAway) {
    Session().CreateStatAnimation("ABILITY_ATTACK", 12.7f);
    Session().CreateStatAnimation("ABILITY_DEFENCE", -0.9f);
    Session().CreateStatAnimation("ABILITY_SPEED", -3.9f);
    Session().CreateStatAnimation("ABILITY_CRITICAL", 5);
    RunSeconds(0.3f);
    EXPECT_THAT(Texts(), ElementsAre("Attack[00ee00] +12[-]"));
    RunSeconds(0.3f);

    Session().ResetStatAnimation();
    RunSeconds(0.6f);
    EXPECT_THAT(Texts(), ElementsAre("Attack[00ee00] +12[-]", "Speed[ee0000] -3[-]"));
    RunSeconds(3);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(FloatingLabelsTest, AnAmountStartsAboveItsPlaceAndGoesAway) {
    m_hArea.SetPosition({100, 0});
    SessionData::ShowAddItemCount(150'999, "Icon_Gold", {130, 20}, m_hArea, 40);
    SessionData::ShowAddItemCount(-20, "Icon_Carrot", {}, m_hArea, 0);
    RunFrames(2);
    EXPECT_THAT(Texts(), ElementsAre("+150K", "-20"));
    // The place is in world units, so the area's own 100 isn't added; the 40 raises the start from
    // 20 to 60.
    EXPECT_EQ(m_hArea.GetComponentInChildren<AnimateItemAddLabel>()->GetNode().WorldPosition(), Vec2(130, 60));
    RunSeconds(2);
    EXPECT_THAT(Texts(), IsEmpty());
}
