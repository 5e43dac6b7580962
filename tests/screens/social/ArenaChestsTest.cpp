/*
 * Drives the arena's reward slots and their popup through hand-made chest records and checks what
 * a player would see. The tests reach a slot through the arena start window, either giving it a
 * record directly or storing records in the session and showing the window. A chest's state
 * follows from its text fields, read against the fixed clock kNow. Widgets are looked up by node
 * name, so renaming one in the layout breaks these tests.
 */
#include "battle/flow/start/ArenaStartWindow.h"
#include "data/SessionData.h"
#include "data/records/player/CArenaRewardInfo.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/arena/ArenaRewardBox.h"
#include "screens/social/arena/ArenaRewardPopup.h"
#include "shell/MainScene.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/game/GameTest.h"

namespace {

using ArenaChestsTest = GameTest;

// The frame goes while an open chest waits to be taken, and comes back for whatever the slot holds next.
TEST_F(ArenaChestsTest, AnOpenChestLeavesItsFrameUntilTheSlotHoldsAnotherChest) {
    ArenaRewardBox& slot = *Root().m_ArenaStartWindow->GetNode().GetComponentsInChildren<ArenaRewardBox>().at(0);
    const Node& frame = *FindNamed(slot.GetNode(), "m_Background");
    const auto chest = [](int64_t openedAgo, const char* league = "1") {
        return MakeShared<CArenaRewardInfo>(CArenaRewardInfo{.ar_gametype = "1",
                                                             .ar_league = league,
                                                             .ar_grade = "1",
                                                             .ar_slot = "1",
                                                             .ar_interval = "600",
                                                             .ar_getdate = ToText(kNow - 1000),
                                                             .ar_opendate = ToText(kNow - openedAgo)});
    };
    struct Case {
        const char* name;
        Shared<CArenaRewardInfo> chest;
        bool complete, framed;
    };
    // The interval is 600 seconds, so 600 since opening is complete and 599 is one second short.
    // League "0" marks a chest already taken. An opening 2000 seconds ago predates the chest's
    // arrival 1000 seconds ago, so it does not count as opened.
    const Case cases[] = {
        {"open", chest(600), true, false},       {"opening", chest(599), false, true},
        {"open again", chest(900), true, false}, {"claimed", chest(900, "0"), false, true},
        {"waiting", chest(2000), false, true},
    };
    // One slot takes the chests in turn, so the order matters: each framed case after an open one
    // proves that the frame comes back.
    for (const Case& c : cases) {
        slot.SetRewardInfo(c.chest);
        EXPECT_EQ(slot.m_bComplete, c.complete) << c.name;
        EXPECT_EQ(frame.IsActiveSelf(), c.framed) << c.name;
    }
}

// A chest that names a slot the arena lacks is left out alone: the chests after it still show, and may still be opened.
TEST_F(ArenaChestsTest, AChestOutsideTheSlotsHidesNoneOfTheOthers) {
    const ExpectedErrors errors;
    const auto waiting = [](const char* slot) {
        return MakeShared<CArenaRewardInfo>(CArenaRewardInfo{
            .ar_gametype = "2", .ar_league = "1", .ar_grade = "2", .ar_slot = slot, .ar_interval = "600"});
    };
    const auto second = waiting("2");
    // The bad slot comes first, since a loop that stopped at it would lose the good chest behind
    // it.
    Session().ARENA_REWARD_INFO = {waiting("9"), second};
    Root().m_ArenaStartWindow->ShowArenaStartWindow(eGameType::MainPVP, false, true);

    const auto slots = Root().m_ArenaStartWindow->GetNode().GetComponentsInChildren<ArenaRewardBox>();
    // Slots count from one in the record and from zero in the list, so slot "2" is at index 1.
    EXPECT_EQ(slots.at(1)->GetRewardInfo(), second);
    EXPECT_TRUE(FindNamed(slots.at(1)->GetNode(), "m_OpenableTag")->IsActiveInScene());
    EXPECT_TRUE(errors.Contain("Arena RewardBox Limit!"));
}

// A chest is drawn as the chest of the bag that shares its picture, and must be called by that chest's name.
TEST_F(ArenaChestsTest, AChestIsCalledAsTheBagCallsTheChestItLooksLike) {
    ArenaRewardBox& slot = *Root().m_ArenaStartWindow->GetNode().GetComponentsInChildren<ArenaRewardBox>().at(0);
    ArenaRewardPopup& popup = *Root().m_ArenaRewardPopup;
    const Label& title = *FindNamed(popup.GetNode(), "m_TitleLabel")->GetComponent<Label>();
    const Sprite& picture = *FindNamed(popup.GetNode(), "m_CubeSprite")->GetComponent<Sprite>();
    for (int grade = 1; grade <= 5; ++grade) {
        slot.SetRewardInfo(MakeShared<CArenaRewardInfo>(CArenaRewardInfo{.ar_gametype = "2",
                                                                         .ar_league = "3",
                                                                         .ar_grade = ToText(grade),
                                                                         .ar_slot = "1",
                                                                         .ar_interval = "3600",
                                                                         .ar_getdate = ToText(kNow - 10),
                                                                         .ar_opendate = "0"}));
        popup.ShowArenaRewardPopup(slot);
        // The digits after the prefix are the item code, so "Items_12" would give 12; text that is
        // no number gives -1.
        const int lookalike = Util::ToInt(picture.SpriteName().substr(std::string_view("Items_").size()), -1);
        const auto row = SessionData::Instance().GetConsumableItemCode(lookalike);
        // Asserted because the row is dereferenced next; the message names the picture that
        // matched no item.
        ASSERT_TRUE(row) << picture.SpriteName();
        EXPECT_EQ(title.PlainText(), "[League 3] " + row->im_name().Str()) << "grade " << grade;
        // Closes the popup so that the next grade starts from a fresh showing.
        popup.OnCancel();
    }
}

}  // namespace
