/*
 * Checks the equipment screens by filling the session with pieces, opening the windows through
 * Root() and comparing what they show with the session or with the stats a hero takes into battle.
 * Own creates the pieces and files them under serials that count up from 101. Replies are either
 * parsed from JSON and applied directly, or, in ItemRequestsTest, given by a stubbed server. In
 * the latter case FinishHttpRequests must run before the effects are checked.
 */
#include <gmock/gmock.h>

#include "battle/units/record/CharacterData.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/items/ItemActions.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/enchant/EnchantSlot.h"
#include "screens/items/enchant/EnchantStoneWindow.h"
#include "screens/items/inventory/DiassembleItemProgressWindow.h"
#include "screens/items/inventory/ItemObjectList.h"
#include "screens/items/inventory/ItemObjectListItem.h"
#include "screens/items/inventory/ManageItemWindow.h"
#include "screens/items/widgets/DiassembleEnchantItem.h"
#include "shell/GetString.h"
#include "shell/LoadingSplash.h"
#include "shell/message/MessageBox.h"
#include "shell/widgets/TooltipLauncher.h"
#include "shell/widgets/TooltipWindow.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TestDecks.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum eEquipItemType;

namespace {

struct EquipmentScreensTest : GameTest {
    /// A plain spare piece, but for the one member that is set.
    Shared<CItemData> Own(eEquipItemType type, Text CItemData::* member = &CItemData::im_rare, int value = 1) {
        const auto item = MakeShared<CItemData>();
        item->im_sid = ToText(++m_nLastSerial);
        item->im_code = ToText(type);
        // The chosen member is written after these defaults and so wins: with im_rare and 3 the
        // piece ends at rarity 3, while level and costume stay at 1. Without a member the rarity
        // is simply set to 1 again.
        item->im_rare = item->im_level = item->im_costume = "1";
        (*item).*member = ToText(value);
        return Session().ITEM_OBEJCT_INFO[m_nLastSerial] = item;
    }

    static ItemObjectList& OpenInventory() {
        Root().m_ManageItemWindow->ShowManageItemWindow({}, eItemObjectListMode::Manage);
        return *Root().m_ManageItemWindow->m_ItemList;
    }

    // Looks through the whole session and not through the list on show, so marks on pieces of
    // another tab are found too.
    static RecordList<CItemData> Marked() {
        RecordList<CItemData> marked;
        for (const auto& [serial, item] : Session().ITEM_OBEJCT_INFO) {
            if (item->m_bSelect) marked.push_back(item);
        }
        return marked;
    }

    int64_t m_nLastSerial = 100;
};

/// With a server that gives every request the same answer.
struct ItemRequestsTest : StubbedSession<EquipmentScreensTest> {
    static bool BoxSays(const char* id) {
        const auto labels = Root().m_MessageBox.Root().GetComponentsInChildren<Label>();
        return Root().m_MessageBox.IsVisible() &&
               std::ranges::any_of(labels, [&](const auto& label) { return label->GetText() == GetString(id); });
    }

    // The toggle has to be on before OK, which closes the box and acts on the choice.
    static void DontAskAgain() {
        Root().m_MessageBox->GetNode().GetComponentInChildren<Toggle>()->SetOn(true);
        Root().m_MessageBox->OnOK();
    }

    // Counts from the start of the session, so a test compares it with an earlier count.
    int Sent() const { return Count(m_Server.Requests()); }
};

}  // namespace

// The argument 2 takes pieces up to rarity 2. Rarity 3, a pendant of costume 6 and pieces that are
// worn, enchanted, evolved, favourite or bound are left out, while the ring of costume 9 is taken.
TEST_F(EquipmentScreensTest, QuickSelectTakesOnlyPlainSparesAndForgetsEarlierMarks) {
    const auto plain = Own(Armor, &CItemData::im_rare, 2);
    const auto ring = Own(Ring, &CItemData::im_costume, 9);
    const auto worn = Own(PellowItem1, &CItemData::hr_sid, 1);
    Own(Armor, &CItemData::im_rare, 3);
    Own(Pendant, &CItemData::im_costume, 6);
    for (const auto member :
         {&CItemData::im_enchant, &CItemData::im_evolution, &CItemData::im_favorite, &CItemData::im_belong}) {
        Own(Armor, member, 1);
    }

    ItemObjectList& list = OpenInventory();
    // An earlier mark on a piece that does not qualify; the selection has to drop it before it
    // sets its own.
    worn->m_bSelect = true;
    list.SelectEquipments(2);
    EXPECT_THAT(Marked(), ElementsAre(plain, ring));

    // Listed under another tab only.
    worn->m_bSelect = true;
    list.OnReleaseSelectMode();
    EXPECT_TRUE(Marked().empty());

    // The pieces have at least rarity 1, so nothing qualifies for 0 and select mode is not
    // entered.
    list.SelectEquipments(0);
    EXPECT_FALSE(list.IsSelectMode());
}

// The slot takes swords for hero 1004. That admits the plain one and the one with costume 1004,
// but not a sword of costume 1000, one worn by hero 7, or a bow.
TEST_F(EquipmentScreensTest, ASlotIsOfferedWhatFitsItAndItsHero) {
    const auto plain = Own(Sword);
    const auto own = Own(Sword, &CItemData::im_costume, 1004);
    Own(Sword, &CItemData::im_costume, 1000);
    Own(Sword, &CItemData::hr_sid, 7);
    Own(Bow);
    const auto hero = MakeShared<CHeroData>();
    hero->hr_code = "1004";

    Root().m_ManageItemWindow->ShowManageItemWindow({}, eItemObjectListMode::Select, hero, nullptr, 5, Sword);
    EXPECT_THAT(Root().m_ManageItemWindow->m_ItemList->m_ListData, UnorderedElementsAre(plain, own));
}

TEST_F(EquipmentScreensTest, WornEquipmentGoesIntoBattleWhateverTheInventoryWasSortedBy) {
    TestDecks::Enlist({{.code = 1004}}, eGameType::Dungeon, false);
    // Recalculates the session before it builds the unit, because the unit takes its figures from
    // the hero. Calling it again shows whether anything done in between has leaked into battle.
    const auto healthInBattle = [] {
        Session().CalcAllCP();
        const auto unit = MakeShared<CharacterData>();
        unit->InitWithHeroData(Session().GetHeroData(TestDecks::kFirstAlly), 1, 1, 1);
        return unit->BASE_DATA.MaxHP();
    };
    const auto armor = Own(Armor, &CItemData::im_evolution, 5);
    const int64_t bare = healthInBattle();
    // Being worn is stored on the piece, as the serial of the hero who wears it.
    armor->set_hr_sid_i(TestDecks::kFirstAlly);
    const int64_t armored = healthInBattle();
    EXPECT_GT(armored, bare);

    // This order works out each piece as if it had never been improved.
    ItemObjectList& list = OpenInventory();
    // Sorting by BP works on the same shared pieces that the hero wears. The health afterwards
    // must still include the evolution of 5.
    list.SetSortType(eItemSort::BP);
    list.Refresh(true);
    EXPECT_EQ(healthInBattle(), armored);
}

TEST_F(EquipmentScreensTest, TheTooltipShowsTheCardOfAnOwnedPieceOnly) {
    const auto item = Own(Armor);
    TooltipLauncher& launcher = m_hScene.Root().AddChild().AddComponent<TooltipLauncher>();
    launcher.m_ItemCategory = eItemCategory::WEAPON;
    const auto card = Root().m_Tooltip.Root().GetComponentInChildren<ItemObjectListItem>();

    // The launcher has a category but no serial yet, so there is no owned piece whose card could
    // be shown.
    Root().m_Tooltip->ShowToolTip(launcher);
    EXPECT_FALSE(card->IsActiveInScene());
    launcher.m_nSID = item->im_sid_i();
    Root().m_Tooltip->ShowToolTip(launcher);
    EXPECT_TRUE(card->IsActiveInScene());
    EXPECT_EQ(card->GetItemData(), item);
}

// The three replies have no slot result, slot 0 and slot 7. None may change the enchantment, yet
// the cash must be taken over.
TEST_F(EquipmentScreensTest, AnEnchantReplyWithoutAProperSlotStillTakesItsPrice) {
    const auto item = Own(Armor);
    Root().m_ItemInfoWindow->ShowItemInfoWindow(item->im_sid_i(), {});

    // Goes up with each reply, so the balance shows that this reply was applied and not an earlier
    // one.
    int cash = 0;
    for (const char* result : {"null", R"({"ec_slot_num": "0"})", R"({"ec_slot_num": "7", "ec_slot_type": "1"})"}) {
        Root().m_ItemInfoWindow->ApplyEnchant(*Read<CEnchantItemInfoResultData>(
            fmt::format(R"({{"ENCHANT_RESULT": {}, "ITEM_RESULT": {{"CashRet": "{}"}}}})", result, ++cash)));
        EXPECT_EQ(item->im_enchant, "0");
        EXPECT_EQ(Session().PLAYER_INFO->CASH(), cash);
    }
}

TEST_F(EquipmentScreensTest, APieceThatTheTablesDoNotKnowStillOpensItsPage) {
    const auto item = Own(Armor, &CItemData::im_code, 30006);
    const ExpectedErrors errors;
    Root().m_ItemInfoWindow->ShowItemInfoWindow(item->im_sid_i(), {});
    EXPECT_TRUE(Root().m_ItemInfoWindow->IsVisible());
    EXPECT_TRUE(errors.Contain("30006"));
}

// Works out the gain from the attack figures on the page and compares it with the percentage
// promised beside them. The steps are tested for costume 1 and for costume 1004, with a new base
// figure for each.
TEST_F(EquipmentScreensTest, TheEvolutionAreaPromisesWhatTheStatsOnThePageGain) {
    const auto sword = Own(Sword, &CItemData::im_level, 100);
    sword->im_rare = "6";
    const Node& page = Root().m_ItemInfoWindow.Root();
    const auto read = [&](std::string_view name) { return FindNamed(page, name)->GetComponent<Label>()->PlainText(); };
    const auto attackAt = [&](int evolution) {
        sword->im_evolution = ToText(evolution);
        Root().m_ItemInfoWindow->ShowItemInfoWindow(sword->im_sid_i(), {});
        const std::string line = read("m_DetailLabel");
        EXPECT_TRUE(line.starts_with(GetString("ABILITY_ATTACK") + " : ")) << line;
        // Skips the colon and the space after it. The commas have to go because stod would stop at
        // the first one and read 1,234 as 1; it also stops after the number, so any text behind it
        // does no harm.
        std::string number = line.substr(line.find(':') + 2);
        std::erase(number, ',');
        return std::stod(number);
    };
    // The first and last step of each stretch, on an ordinary sword and on a hero's own.
    for (const char* costume : {"1", "1004"}) {
        SCOPED_TRACE(costume);
        sword->im_costume = costume;
        const double plain = attackAt(0);
        for (const int evolution : {1, 5, 6, 10, 11, 14, 15}) {
            SCOPED_TRACE(evolution);
            // An attack of 200 that grows to 230 gives 100 * 230 / 200 - 100 = 15. The call to
            // attackAt also leaves the page at this step, so the label read next belongs to the
            // same evolution.
            const long gained = std::lround(100 * attackAt(evolution) / plain - 100);
            EXPECT_EQ(read("m_ItemEvolution2"), fmt::format("All its stats +{}%", gained));
        }
    }
}

// Takes the true gain from the recalculated hero and expects the page to promise the same number.
// The label for the special option is read in two ways, depending on which number is wanted.
TEST_F(EquipmentScreensTest, TheEvolutionAreaPromisesTheChancesThatTheWearerGetsInBattle) {
    TestDecks::Enlist({{.code = 1004}}, eGameType::Dungeon, false);
    const Node& page = Root().m_ItemInfoWindow.Root();
    // The number on the page, after `from` when it is given.
    const auto number = [&](std::string_view name, char from = 0) {
        const Node* node = FindNamed(page, name);
        // A label that is missing, hidden or without a number gives -1, which cannot be mistaken
        // for a gain. The same happens when the character to start from is not in the text.
        if (!node || !node->IsActiveInScene()) return -1.0;
        const std::string text = node->GetComponent<Label>()->PlainText();
        const size_t start = text.find_first_of("0123456789", from ? text.find(from) : 0);
        return start == text.npos ? -1.0 : std::stod(text.substr(start));
    };
    using Hero = CHeroData;
    // A case names the piece, its step and the hero fields that should grow. A null lastOption or
    // a false fire leaves that part of the page unchecked.
    const struct {
        eEquipItemType type;
        int rarity, costume, evolution;
        float Hero::* chance;
        float Hero::* lastOption;
        bool fire;
    } cases[] = {
        {Armor, 3, 1, 7, &Hero::fDecreaseDamageRatio, nullptr, false},
        {Armor, 3, 1, 12, &Hero::fDecreaseDamageRatio, &Hero::Special_DecreaseDamage, false},
        {Armor, 6, 1004, 15, &Hero::fDecreaseDamageRatio, &Hero::Special_DecreaseDamage, false},
        {Armor, 6, 1004, 7, &Hero::fDecreaseDamageRatio, nullptr, true},
        {Sword, 6, 1004, 12, &Hero::fIgnoreArmorRatio, &Hero::Special_ClosedDamage, false},
        {Sword, 6, 1004, 15, &Hero::fIgnoreArmorRatio, &Hero::Special_ClosedDamage, false},
        {Ring, 5, 1, 9, &Hero::fIncreaseDamageRatio, nullptr, false},
        {Ring, 2, 1, 3, &Hero::fIncreaseDamageRatio, nullptr, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} of rarity {}, costume {}, at step {}", static_cast<int>(test.type), test.rarity,
                                 test.costume, test.evolution));
        const auto item = Own(test.type, &CItemData::im_rare, test.rarity);
        item->im_costume = ToText(test.costume);
        item->set_hr_sid_i(TestDecks::kFirstAlly);
        // Measures one field at step 0 and again at the wanted step, recalculating before both
        // readings, and returns the difference. It ends with the piece at the wanted step, which
        // is what the page shows afterwards.
        const auto gain = [&](int evolution, float Hero::* value) {
            item->im_evolution = "0";
            Session().CalcAllCP();
            const float before = (*Session().GetHeroData(TestDecks::kFirstAlly)).*value;
            item->im_evolution = ToText(evolution);
            Session().CalcAllCP();
            return (*Session().GetHeroData(TestDecks::kFirstAlly)).*value - before;
        };
        const float chance = gain(test.evolution, test.chance);
        const float lastOption = test.lastOption ? gain(test.evolution, test.lastOption) : 0;
        const float fire = test.fire ? gain(test.evolution, &Hero::Special_FireSkill) : 0;
        Root().m_ItemInfoWindow->ShowItemInfoWindow(item->im_sid_i(), {});

        EXPECT_FLOAT_EQ(number("m_ItemEvolution3"), chance);
        // The last option is the number behind the plus sign, while the fire chance is the first
        // number in the same label.
        if (test.lastOption) EXPECT_FLOAT_EQ(number("m_ItemEvolution_Special", '+'), lastOption);
        if (test.fire) EXPECT_FLOAT_EQ(number("m_ItemEvolution_Special"), fire);
        // Takes the piece off, so that it adds nothing to the hero in the next case.
        item->set_hr_sid_i(0);
    }
}

// Without stones there is nothing to reveal and the window closes at once. With ten stacks it must
// ignore the attempt until the reveal has ended.
TEST_F(EquipmentScreensTest, TheRevealCanBeClosedOnceItEndsWithOrWithoutStones) {
    DiassembleItemProgressWindow& window = *Root().m_DiassmbleItemProgressWindow;
    window.ShowDiassmbleProgressWindow(CItemObject().ConsumableRet, {});
    window.OnCloseWindow();
    EXPECT_FALSE(window.IsVisible());

    RecordList<CConsumableItemData> stacks;
    for (int amount = 1; amount <= 10; ++amount) {
        stacks.push_back(Read<CConsumableItemData>(fmt::format(R"({{"im_code": "11001", "im_add": "{}"}})", amount)));
    }
    window.ShowDiassmbleProgressWindow(stacks, {});
    window.OnCloseWindow();
    EXPECT_TRUE(window.IsVisible());

    RunSeconds(6);
    const auto slots = window.GetNode().GetComponentsInChildren<DiassembleEnchantItem>();
    // The amounts equal the order of the stacks. At the end the first slot holds the third stack
    // and the last slot the tenth, so the first two have made way.
    EXPECT_EQ(slots.front()->GetItemCount(), 3);
    EXPECT_EQ(slots.back()->GetItemCount(), 10);
    window.OnCloseWindow();
    EXPECT_FALSE(window.IsVisible());
}

// The stone list is absent in three replies and null in the fourth. Each must still remove the
// piece, call back exactly once and leave a window that closes without any wait.
TEST_F(EquipmentScreensTest, ADisassemblyReplyThatListsNoStonesStillEndsAndCanBeClosed) {
    DiassembleItemProgressWindow& window = *Root().m_DiassmbleItemProgressWindow;
    for (const char* reply : {"{}", R"({"ITEM_RESULT": null})", R"({"ITEM_RESULT": {"CashRet": "7"}})",
                              R"({"ITEM_RESULT": {"CashRet": "8", "ConsumableRet": null}})"}) {
        const auto item = Own(Armor);
        int done = 0;
        ItemActions::ApplyDisassembly({item}, *Read<CDiassembleItemInfoResultData>(reply), [&] { ++done; }, {});
        EXPECT_EQ(done, 1) << reply;
        EXPECT_FALSE(Session().ITEM_OBEJCT_INFO.contains(item->im_sid_i())) << reply;
        EXPECT_TRUE(window.IsVisible()) << reply;
        window.OnCloseWindow();
        EXPECT_FALSE(window.IsVisible()) << reply;
    }
    // The rest of the reply is still taken.
    EXPECT_EQ(Session().PLAYER_INFO->CASH(), 8);
}

// Slots 1, 2, 3 and 6 are filled, so the first empty one is 4 and slot 6 is out of reach. GetSlot
// counts from 0: starting at 1, the steps lead to 2, round to 0, back to 2, then to 0 and 1.
TEST_F(EquipmentScreensTest, TheSlotWindowPagesOnlyThroughTheSlotsBeforeTheFirstEmptyOne) {
    const auto item = Own(Armor, &CItemData::im_rare, 5);
    const Shared<CEnchantData> enchants = Session().GetEnchantData(item->im_sid_i());
    for (const int number : {1, 2, 3, 6}) {
        // The fields of this object are references into enchants, so writing to them fills the
        // slot itself although the object is const and local.
        const CEnchantData::SlotFields slot = enchants->Slot(number);
        slot.type = slot.grade = "1";
        slot.value = "10";
        slot.stone = "11001";
    }
    Root().m_ItemInfoWindow->ShowItemInfoWindow(item->im_sid_i(), {});
    Root().m_ItemInfoWindow->m_EnchantSlotList[1]->OnClickSlot();

    EnchantStoneWindow& window = *Root().m_EnchantStoneWindow;
    const auto shown = [&] { return window.GetNode().GetComponentInChildren<EnchantSlot>()->GetSlot(); };
    ASSERT_TRUE(window.IsVisible());
    EXPECT_EQ(shown(), 1);
    std::vector<int> pages;
    for (const bool next : {true, true, false, true, true}) {
        next ? window.OnNextPage() : window.OnPrevPage();
        pages.push_back(shown());
    }
    EXPECT_THAT(pages, ElementsAre(2, 0, 2, 0, 1));
}

// The arrows show only while they have another slot to turn to, such as the first from one past an empty slot.
TEST_F(EquipmentScreensTest, TheSlotWindowShowsItsArrowsWhileThereIsAnotherSlotToTurnTo) {
    const auto item = Own(Armor, &CItemData::im_rare, 5);
    const Shared<CEnchantData> enchants = Session().GetEnchantData(item->im_sid_i());
    // Slot 6 lies past the empty slot 2. Opened there, the window can still turn to the first
    // slot, but from the first slot there is no other filled one before the gap, so the arrows go.
    for (const int number : {1, 6}) {
        const CEnchantData::SlotFields slot = enchants->Slot(number);
        slot.type = slot.grade = "1";
        slot.value = "10";
        slot.stone = "11001";
    }
    Root().m_ItemInfoWindow->ShowItemInfoWindow(item->im_sid_i(), {});
    EnchantStoneWindow& window = *Root().m_EnchantStoneWindow;
    const auto arrowsShown = [&] { return FindNamed(window.GetNode(), "m_PageButtons")->IsActiveSelf(); };

    Root().m_ItemInfoWindow->m_EnchantSlotList[5]->OnClickSlot();
    EXPECT_TRUE(arrowsShown());
    window.OnNextPage();
    EXPECT_EQ(window.GetNode().GetComponentInChildren<EnchantSlot>()->GetSlot(), 0);
    EXPECT_FALSE(arrowsShown());
}

// A piece at limit 15 is refused on the spot and one at 14 is asked about. Once the player has
// ticked the box not to be asked again, even the piece at 15 is sent to the server without a
// message.
TEST_F(ItemRequestsTest, TheForgeIsConsultedOnlyWhileLimitBreaksAreStillConfirmed) {
    AnswerSuccess(R"({"ITEM_RESULT": {}, "im_limit": "15", "im_level": "15", "im_poten": "15", "im_option_value": "0",
        "im_option_value_extra": "0", "im_option_code3": "0", "im_option_value3": "0"})");
    const auto capped = Own(Armor, &CItemData::im_limit, 15);
    const auto below = Own(Armor, &CItemData::im_limit, 14);
    ItemInfoWindow& window = *Root().m_ItemInfoWindow;
    // Opening the session may already have sent requests, so the checks below count from here.
    const int before = Sent();

    window.ShowItemInfoWindow(capped->im_sid_i(), {});
    window.OnBreakLimit();
    EXPECT_TRUE(BoxSays("MSG_BREAK_LIMIT_UNABLE"));
    Root().m_MessageBox->OnOK();
    FinishHttpRequests();
    EXPECT_EQ(Sent(), before);

    window.SetItem(below->im_sid_i(), true);
    window.OnBreakLimit();
    EXPECT_TRUE(BoxSays("MSG_BREAK_LIMIT_CONFIRM"));
    DontAskAgain();
    FinishHttpRequests();
    EXPECT_EQ(Sent(), before + 1);

    // From now on the server alone decides.
    window.SetItem(capped->im_sid_i(), true);
    window.OnBreakLimit();
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());
    FinishHttpRequests();
    EXPECT_EQ(Sent(), before + 2);
    EXPECT_EQ(LastForm()["m_nItemSID"], capped->im_sid.Str());
    EXPECT_EQ(LastForm()["m_strMode"], "LIMITUP");
}

TEST_F(ItemRequestsTest, AStrangeEnchantSlotStillLiftsTheHammerAndChangesNoSlot) {
    AnswerSuccess(R"({"ENCHANT_RESULT": {"ec_slot_num": "7", "ec_slot_type": "1"}, "ITEM_RESULT": {"CashRet": "3"}})");
    const auto item = Own(Armor);
    // This node is shown while the enchant request is under way. A reply for slot 7 must still
    // hide it, or it would stay over the page.
    const Node& hammer = *Root().m_LoadingView->m_EnchantWindow;
    Root().m_ItemInfoWindow->ShowItemInfoWindow(item->im_sid_i(), {});
    Root().m_ItemInfoWindow->OnEnchantNormal();
    Root().m_MessageBox->OnOK();
    EXPECT_TRUE(hammer.IsActiveInScene());

    FinishHttpRequests();
    // The hammer may stay up for a while after the reply, so time has to pass before it is
    // checked.
    RunSeconds(5);
    EXPECT_FALSE(hammer.IsActiveInScene());
    EXPECT_EQ(Session().PLAYER_INFO->CASH(), 3);
    EXPECT_EQ(item->im_enchant, "0");
    EXPECT_TRUE(Root().m_ItemInfoWindow->m_EnchantSlotList[0]->IsEmpty());
}
