/*
 * Opens the hero windows of the running game and checks what a player would see, or what the
 * session holds afterwards. A test puts heroes into the session with Own, shows a window through
 * Root(), calls its handlers and then reads labels, colours or session records. Those records are
 * shared, so a field that a test changes is changed for the windows too. The summon and purchase
 * tests add a stubbed server: its answer has to be set before the request goes out, and
 * FinishHttpRequests must run before the result is read.
 */
#include <gmock/gmock.h>

#include "engine/animation/SpriteAnimator.h"
#include "engine/draw/DrawOrder.h"

#include "engine/input/TouchArea.h"
#include "engine/layout/LayoutBox.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/HeroDetail.h"
#include "screens/heroes/acquisition/SelectPurchaseHeroWindow.h"
#include "screens/heroes/book/HeroBookEntries.h"
#include "screens/heroes/book/HeroBookPopupWindow.h"
#include "screens/heroes/creature/LevelUpDragonControl.h"
#include "screens/heroes/creature/ManageTobbleWindow.h"
#include "screens/heroes/deck/DeckRules.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/heroes/deck/HeroDeckWindow.h"
#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "screens/heroes/roster/DiassembleProgressWindow.h"
#include "screens/heroes/roster/Disassembly.h"
#include "screens/heroes/roster/HeroInfoPopup.h"
#include "screens/heroes/roster/HeroList.h"
#include "screens/heroes/roster/ManageHeroWindow.h"
#include "screens/heroes/summon/SummonCubeControl.h"
#include "screens/heroes/summon/SummonHeroWindow.h"
#include "screens/heroes/widgets/HeroItem_Simple.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "screens/heroes/widgets/HeroPortrait.h"
#include "screens/heroes/widgets/SkillLabelObject.h"
#include "screens/heroes/widgets/StarGradeProgress.h"
#include "screens/heroes/widgets/StoneSprite.h"
#include "shell/GetString.h"
#include "shell/labels/StatAnimation.h"
#include "shell/message/MessageBox.h"
#include "shell/widgets/UIButtonHelper.h"
#include "shell/window/BlockerWindow.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TestDecks.h"

using testing::ElementsAre;

namespace {

struct HeroScreensTest : GameTest {
    // Level 30 is where the deck window begins to question a lopsided deck. No deck is stored, so
    // a test fills its own.
    HeroScreensTest() { SignIn(R"({"PLAYER_INFO": {"pl_level": "30"}, "DECK_INFO": []})"); }

    // Puts a hero straight into the session and returns that same record, so a test can go on
    // changing what the windows read. The counter rises before use: the first hero gets serial
    // 101, the second 102.
    Shared<CHeroData> Own(int code, int level = 1) {
        const auto hero = MakeShared<CHeroData>();
        hero->hr_sid = ToText(++m_nLastSerial);
        hero->hr_code = ToText(code);
        hero->hr_level = ToText(level);
        hero->hr_grade = "1";
        hero->hr_rare = "3";
        Session().HERO_INFO[m_nLastSerial] = hero;
        hero->CalcCP(false, true);
        return hero;
    }

    // Works on the one window held by Root(), so a later call changes the mode under a control
    // obtained earlier. The test of the partners depends on this.
    static HeroDeckControl& OpenDeck(eGameType type) {
        Root().m_hHeroDeckWindow->ShowHeroDeckWindow(type, nullptr, true, "LABEL_HERO_DECK_SETTING");
        return *Root().m_hHeroDeckWindow->m_HeroDeckControl;
    }

    // Compares whole label texts with the localised string and asks for a visible box, since the
    // labels of a closed one may still hold an old message.
    static bool BoxSays(const char* id) {
        const auto labels = Root().m_MessageBox.Root().GetComponentsInChildren<Label>();
        return Root().m_MessageBox.IsVisible() &&
               std::ranges::any_of(labels, [&](const auto& label) { return label->GetText() == GetString(id); });
    }

    /// The part of the hero's page with that id, or the button that calls that action.
    static Node& OnHeroPage(std::string_view name) {
        // Takes the first layout box whose id or click attribute has the name as a whole word, so
        // OnNext would not find OnNextHero. Hidden parts are found as well, which the tests of the
        // arrows need.
        for (const auto& box : Root().m_CharacterInfoWindow.Root().GetComponentsInChildren<LayoutBox>()) {
            for (const char* attribute : {"id", "click"}) {
                const auto words = SplitWords(box->Source().Value(attribute));
                if (std::ranges::find(words, name) != words.end()) return box->GetNode();
            }
        }
        throw std::runtime_error(std::string(name) + " is not on the hero's page");
    }
    static void Tap(Node& cell) {
        const Ref<TouchArea> area = cell.GetComponent<TouchArea>();
        area->onPress.Emit();
        area->onRelease.Emit();
    }
    static std::string ShownName() { return OnHeroPage("m_CharacterNameLabel").GetComponent<Label>()->GetText(); }

    // Own and the summon replies both draw on this counter, so a summoned hero does not take the
    // serial of one already owned. A test that sets it to -1 gets 0 as the next serial.
    int64_t m_nLastSerial = 100;
};

/// With a server that gives every request the same answer.
struct SummonWindowTest : StubbedSession<HeroScreensTest> {
    /// A summon reply that brings heroes of these codes.
    void AnswerSummon(const std::vector<int>& codes) {
        std::string heroes;
        for (const int code : codes) {
            if (!heroes.empty()) heroes += ",";
            heroes +=
                fmt::format(R"({{"hr_sid": "{}", "hr_code": "{}", "hr_level": "1", "hr_grade": "1", "hr_rare": "3"}})",
                            ++m_nLastSerial, code);
        }
        // The stub repeats this answer for later requests, so set a new one before a summon that
        // should bring other heroes. An empty list of codes gives an empty array.
        AnswerSuccess(R"({"ITEM_RESULT": {}, "pl_summon_cnt": "10", "pl_summon_level": "0", "NEW_HERO_LIST": [)" +
                      heroes + "]}");
    }

    /// The codes of the heroes on the cards, 0 for a card without one.
    static std::vector<int> Cards() {
        std::vector<int> codes;
        for (const auto& card : Root().m_SummonHeroWindow->m_HeroItemList) {
            codes.push_back(card->GetHeroData() ? card->GetHeroData()->hr_code_i() : 0);
        }
        return codes;
    }
};

// Shows made-up results of growing size and measures the finished screen. With 80 stacks there are
// 81 counts, one for each stack and one for the orb, and 84 icons, because the creature's stones
// and two insignias have no count. With 4 stacks there are 4 counts and 5 icons.
TEST_F(HeroScreensTest, EveryGainOfADisassemblyShowsItsCountBeneathItsOwnIcon) {
    // From a short row to many rows that scroll; the last adds an orb and every insignia.
    for (const int stacks : {4, 12, 21, 38, 45, 80}) {
        SCOPED_TRACE(stacks);
        std::string list;
        for (int i = 0; i < stacks; ++i) {
            // Hero codes run from 1 to 40 and start over, so the cases of 45 and 80 stacks repeat
            // some heroes. Amounts switch between 1680 and 12 to mix wide and narrow counts. The
            // orb comes from hs_add_ur in the first of 80 stacks.
            list += fmt::format(R"({}{{"hr_code":"{}","hs_add":"{}","hs_add_ur":"{}"}})", i > 0 ? "," : "", 1 + i % 40,
                                i % 2 ? 12 : 1680, i == 0 && stacks == 80 ? 2 : 0);
        }
        const char* insignias =
            stacks == 80 ? R"({"im_code":"11701","im_add":"3"},{"im_code":"11703","im_add":"1"})" : "";
        const auto result = Read<CItemObject>(
            fmt::format(R"({{"StoneAdd":"168","StoneList":[{}],"ConsumableRet":[{}]}})", list, insignias));
        DiassembleProgressWindow& window = *Root().m_DiassmbleProgressWindow;
        window.ShowDiassmbleProgressWindow(result, {});
        RunSeconds(30);

        const auto icons = window.GetNode().GetComponentsInChildren<StoneSprite>();
        std::vector<std::string> counts;
        // What each gain takes of the screen: its icon, and its count if it has one.
        std::vector<Rect> gains;
        for (size_t i = 0; i < icons.size(); ++i) {
            const Sprite& icon = *icons[i]->GetNode().GetComponentInChildren<Sprite>();
            ASSERT_TRUE(icon.IsActiveInScene()) << "gain " << i;
            Rect gain = icon.WorldBounds();
            const Label& counter = icons[i]->Counter();
            if (!counter.GetText().empty()) {
                counts.push_back(counter.GetText());
                // TextBounds is in the counter's own space. The transform brings it into world
                // space, where it can be compared with the bounds of the icon.
                const Rect count = counter.GetNode().WorldTransform().Apply(counter.TextBounds());
                // The larger y is higher up: the top of the count may reach at most one unit above
                // the bottom of its icon.
                EXPECT_LE(count.max.y, gain.min.y + 1) << "the count of gain " << i << " is not beneath it";
                EXPECT_GT(count.Center().x, gain.min.x) << "gain " << i;
                EXPECT_LT(count.Center().x, gain.max.x) << "gain " << i;
                EXPECT_GE(count.Size().y, 11) << "gain " << i;
                gain = gain.Union(count);
            }
            // Looking back at the earlier gains checks each pair once. The stored rectangles
            // include the counts, so a count that runs into a neighbour's icon fails too.
            for (size_t other = 0; other < i; ++other) {
                EXPECT_TRUE(gains[other].Intersection(gain).IsEmpty()) << "gains " << other << " and " << i << " meet";
            }
            gains.push_back(gain);
        }
        // A counter for each stack and orb; the creature's stones and the insignias keep theirs blank.
        EXPECT_EQ(Count(counts), stacks + (stacks == 80 ? 1 : 0));
        EXPECT_EQ(Count(icons), Count(counts) + 1 + (stacks == 80 ? 2 : 0));
        window.OnCloseWindow();
        ASSERT_FALSE(window.IsVisible());
    }
}

// Compares the marks as a string with one character for each copy in list order, x for a spare
// one. The cases show that equal power marks neither copy, and that a raised level, a lock or
// rarity 6 keeps the weaker copy from being marked.
TEST_F(HeroScreensTest, OnlyTheWeakerUntrainedCopiesAreSpare) {
    struct Copy {
        float power;
        int rarity = 3;
        bool hidden = false;
        int level = 1;
        bool locked = false;
    };
    // In the first case the copy of power 100 stands beside one of 120 and is marked, which gives
    // an x and a dot. The last two cases hold the same two copies in opposite order and expect
    // different marks, so the order inside a case matters.
    const std::pair<std::vector<Copy>, std::string> cases[] = {
        {{{100}, {120}}, "x."},
        {{{120}, {100}, {110}}, ".xx"},
        {{{100}, {100}}, ".."},
        {{{100, 3, false, 2}, {120}}, ".."},
        {{{100, 3, false, 1, true}, {120}}, ".."},
        {{{100, 6}, {120, 6}}, ".."},
        {{{200, 6}, {100, 5, true}}, ".."},
        {{{90, 4}, {100, 3, true}}, "xx"},
        {{{120, 4}, {100, 3, true}}, ".x"},
        {{{100, 3, true}, {120, 4}}, ".."},
    };
    for (const auto& [copies, expected] : cases) {
        RecordList<CHeroData> heroes;
        for (const Copy& copy : copies) {
            CHeroData& hero = *heroes.emplace_back(Own(1, copy.level));
            // Replaces the power that Own worked out, so that the case, and not the game tables,
            // decides which copy is stronger.
            hero.BP_Cache = copy.power;
            hero.hr_rare = ToText(copy.rarity);
            hero.hr_hidden_poten = copy.hidden ? "1" : "0";
            hero.hr_favorite = copy.locked ? "1" : "0";
        }
        for (const auto& hero : heroes) Disassembly::MarkIfSpare(*hero, heroes);
        std::string marks;
        for (const auto& hero : heroes) marks += hero->m_bSelect ? 'x' : '.';
        EXPECT_EQ(marks, expected);
    }
}

// Marks a hero from each of two tabs and then lists the leaders alone. If leaving the mode cleared
// just the listed heroes, the monster would stay marked out of sight.
TEST_F(HeroScreensTest, LeavingMultiSelectUnmarksTheHeroesOfEveryTab) {
    const auto monster = Own(1);
    const auto leader = Own(1004);
    Root().m_ManageHeroWindow->ShowManageHeroWindow(nullptr);
    HeroList& list = *Root().m_ManageHeroWindow->m_HeroList;
    monster->m_bSelect = leader->m_bSelect = true;
    EXPECT_EQ(list.SetSelectMode(true), 2);

    list.OnFilterLeaders();
    list.OnReleaseSelectMode();
    EXPECT_FALSE(monster->m_bSelect || leader->m_bSelect);
}

// Owns heroes that are passed over for different reasons and checks who gets in for each mode.
// ElementsAre fixes the order too, which runs from the highest level down: 40, 20 and 10 for the
// dungeon.
TEST_F(HeroScreensTest, TheAutomaticDeckTakesTheBestOfEachKindThatTheModeAdmits) {
    Own(1, 5);
    const auto monster = Own(1, 10);
    const auto fallen = Own(2000, 20);
    const auto barred = Own(1000, 40);
    const auto partner = Own(78, 1);
    // With hit points below zero this hero is still expected in Dungeon and CLAN_WAR_ATTACK, but
    // not in BOSS_DUNGEON_HADES or MinorPVP.
    fallen->hr_hp = "-1";
    // hr_second holds the partner's serial. In the dungeon the stronger of the two goes in and
    // this one stays out; in MinorPVP, where barred is not taken, it gets a place.
    partner->hr_second = barred->hr_sid;

    using enum eGameType;
    EXPECT_THAT(DeckRules::AutoDeck(Dungeon, 0), ElementsAre(barred, fallen, monster));
    EXPECT_THAT(DeckRules::AutoDeck(BOSS_DUNGEON_HADES, 0), ElementsAre(barred, monster));
    EXPECT_THAT(DeckRules::AutoDeck(CLAN_WAR_ATTACK, 0), ElementsAre(fallen, monster));
    EXPECT_THAT(DeckRules::AutoDeck(MinorPVP, 0), ElementsAre(monster, partner));
    EXPECT_THAT(DeckRules::AutoDeck(HERO_TEAM_1004, 1004), ElementsAre(monster));
    EXPECT_THAT(DeckRules::AutoDeck(SPECIAL_DUNGEON9, 0), ElementsAre());
    // At this player level the same dungeon deck takes two heroes instead of three, and the
    // weakest drops out.
    Session().PLAYER_INFO->pl_level = "4";
    EXPECT_THAT(DeckRules::AutoDeck(Dungeon, 0), ElementsAre(barred, fallen));
}

// By level the four would come out as 101, 103, 102, 104. The expected text follows the slots
// instead, and the stored deck must agree with what the control reports.
TEST_F(HeroScreensTest, TheAutomaticDeckIsStoredInTheOrderOfItsSlots) {
    Own(1, 50);
    Own(2, 5);
    Own(3, 30);
    Own(4, 1);
    HeroDeckControl& deck = OpenDeck(eGameType::Dungeon);
    deck.SetAutoDeckData(false);

    std::vector<std::string> stored;
    for (const Text* slot : Session().GetHeroDeck(eGameType::Dungeon)->Slots()) {
        if (*slot != "0") stored.push_back(slot->Str());
    }
    EXPECT_EQ(fmt::to_string(fmt::join(stored, ",")), deck.GetHeroSIDArray());
    EXPECT_EQ(deck.GetHeroSIDArray(), "101,102,103,104");
}

// The button must be enabled while the deck differs from the one it would make. With the second
// hero taken out, the automatic deck would put it back, so the button has work to do, also after a
// refresh.
TEST_F(HeroScreensTest, TheAutomaticDeckButtonIsGreyedWhileItWouldChangeNothing) {
    Own(1, 50);
    const auto second = Own(2, 5);
    HeroDeckControl& deck = OpenDeck(eGameType::Dungeon);
    const Button& button = *deck.GetNode().GetComponentInChildren<UIButtonHelper>()->m_Button;
    deck.RemoveItem(second);
    EXPECT_TRUE(button.IsEnabled());
    deck.SetAutoDeckData(false);
    EXPECT_FALSE(button.IsEnabled());
    deck.RemoveItem(second);
    deck.RefreshData(true);
    EXPECT_TRUE(button.IsEnabled());
}

// One of the four enlisted codes is in no table. The window must report it and still open, with
// 1004, 2 and 3 in the first cells of m_HeroList and the other three empty.
TEST_F(HeroScreensTest, AHeroThatTheTablesLackLeavesItsDeckSlotEmptyAndTheRestOnShow) {
    std::vector<int> codes;
    {
        const ExpectedErrors errors;
        TestDecks::Enlist({{1004}, {999999}, {2}, {3}}, eGameType::Dungeon, false);
        for (const auto& cell : OpenDeck(eGameType::Dungeon).m_HeroList) {
            codes.push_back(cell->GetItemData() ? cell->GetItemData()->hr_code_i() : 0);
        }
        EXPECT_THAT(errors.Lines(), testing::Contains("Unexpected Hero! - 999999"));
    }
    EXPECT_TRUE(Root().m_hHeroDeckWindow.IsVisible());
    EXPECT_THAT(codes, ElementsAre(1004, 2, 3, 0, 0, 0));
}

// Six heroes of level 1 give no warning. Then one rises to level 60 and grade 9, and RefreshData
// lets the control take in the changed fields.
TEST_F(HeroScreensTest, ALopsidedDeckIsQuestionedFromLevelThirty) {
    const auto champion = Own(1);
    for (int code = 2; code <= 6; ++code) Own(code);
    HeroDeckControl& deck = OpenDeck(eGameType::MainPVP);
    deck.SetAutoDeckData(false);
    EXPECT_EQ(deck.GetWarningMessage(), "");

    champion->hr_level = "60";
    champion->hr_grade = "9";
    deck.RefreshData(true);
    EXPECT_THAT(HeroDeckControl::WARNING_MESSAGE, testing::HasSubstr("200%"));
    std::string outcome;
    const auto ask = [&] { deck.CheckDeckBalance([&](auto) { outcome += "go "; }, [&] { outcome += "stay "; }); };
    ask();
    Root().m_MessageBox->OnCancel();
    ask();
    Root().m_MessageBox->OnOK();
    // Nobody answers this time: after one OK the check goes straight on and adds the second go. A
    // question asked again would leave the outcome at one stay and one go.
    ask();
    EXPECT_EQ(outcome, "stay go go ");

    Session().PLAYER_INFO->pl_level = "29";
    deck.RefreshData(true);
    EXPECT_EQ(deck.GetWarningMessage(), "");
}

// Covers two reasons for IsReady to refuse: the required leader is missing, or two partners stand
// in one deck. Once it has refused, the message box names the reason.
TEST_F(HeroScreensTest, ADeckNeedsItsLeaderAndNoPairOfPartners) {
    Own(1);
    Root().m_hHeroDeckWindow->m_HeroDeckControl->SetLeaderPVPDeckMode(1004);
    HeroDeckControl& deck = OpenDeck(eGameType::HERO_TEAM_1004);
    deck.SetLeaderCode(1004);
    deck.SetAutoDeckData(false);
    EXPECT_FALSE(deck.IsReady());
    EXPECT_TRUE(BoxSays("MSG_NOT_EXIST_LEADER"));
    const auto leader = Own(1004);
    deck.SetAutoDeckData(false);
    EXPECT_TRUE(deck.IsReady());
    for (const auto& cell : deck.m_HeroList) {
        // Comparing the two answers checks both directions: the leader is in the cell kept for
        // 1004 and in no cell meant for another.
        EXPECT_EQ(cell->GetItemData() == leader, cell->GetDefaultHeroCode() == 1004);
    }

    const auto partner = Own(76);
    leader->hr_second = partner->hr_sid;
    // Switches the window to the dungeon. The control is the same one that deck refers to, so
    // leader and partner end up in one deck.
    OpenDeck(eGameType::Dungeon).AddItem(leader);
    deck.AddItem(partner);
    EXPECT_FALSE(deck.IsReady());
    EXPECT_TRUE(BoxSays("IDS_ERROR_DECK_SECOND"));
}

// Presses OK twice and cancels the message each time. The deck is empty in the first pass and
// filled at the end of it, so the order of the two messages has to match the passes. The result
// must return to CLOSE, or the cancelled attack would still count as chosen.
TEST_F(HeroScreensTest, AnAttackThatDidNotHappenIsForgotten) {
    Own(1);
    HeroDeckControl& deck = OpenDeck(eGameType::CLAN_WAR_ATTACK);
    HeroDeckWindow& window = *Root().m_hHeroDeckWindow;
    for (const char* message : {"MSG_NOT_EXIST_HERO", "MSG_EMPTY_HERO_DECK_CLAN"}) {
        window.OnOK();
        EXPECT_TRUE(BoxSays(message));
        Root().m_MessageBox->OnCancel();
        EXPECT_TRUE(window.IsVisible());
        EXPECT_EQ(window.m_hWindowResult, eMessageBoxResultType::CLOSE);
        deck.SetAutoDeckData(false);
    }
}

TEST_F(HeroScreensTest, TheURSkillShowsItsOwnValue) {
    const auto hero = Own(1004);
    hero->hr_rare = "6";
    HeroCode& row = *hero->GetHeroCode();
    // row refers to the table entry itself, which other lookups of this hero read too, so a copy
    // is kept to put back once the page is shown.
    const HeroCode original = row;
    row.hr_skill_ur = row.hr_skill1;  // Its description quotes the value.
    row.hr_skill_ur_value = "777";
    ShowHeroDetail(hero->hr_sid_i(), {}, nullptr);
    row = original;

    const auto lines = Root().m_CharacterInfoWindow.Root().GetComponentsInChildren<SkillLabelObject>();
    EXPECT_THAT(lines.at(3)->GetSkillString(), testing::HasSubstr("777"));
}

// One row of stars serves for the cases in turn, so they also check that earlier settings are
// undone, as when the scale returns from 0.9 to 1 in the third case.
TEST_F(HeroScreensTest, GradeStarsShrinkNearTenAndGiveWayToTheMaxMark) {
    ShowHeroDetail(Own(1004)->hr_sid_i(), {}, nullptr);
    StarGradeProgress& stars =
        *Root().m_CharacterInfoWindow.Root().GetComponentsInChildren<StarGradeProgress>().front();
    struct Case {
        const char* highestGrade;
        int count;
        int shown;
        float scale;
        bool maxMark;
    };
    // The scale follows the count, while the highest grade caps the stars: 9 with a highest grade
    // of 8 shows eight stars at 0.9, and 10 with 9 shows nine at 0.8. From 10 on the mark replaces
    // the stars, provided the highest grade reaches 10.
    const Case cases[] = {
        {"12", 3, 3, 1, false},   {"12", 9, 9, 0.9f, false}, {"12", 10, 0, 1, true}, {"12", 12, 0, 1, true},
        {"8", 9, 8, 0.9f, false}, {"9", 10, 9, 0.8f, false}, {"12", 0, 0, 1, false},
    };
    for (const auto& [highestGrade, count, shown, scale, maxMark] : cases) {
        Session().CONFIG_DATA->MAX_HERO_GRADE = highestGrade;
        stars.SetStar(count);
        const auto isShown = [](const Ref<Node>& star) { return star->IsActiveSelf(); };
        EXPECT_EQ(std::ranges::count_if(stars.m_StarList, isShown), shown) << count << " of " << highestGrade;
        EXPECT_EQ(stars.GetNode().Scale().x, scale) << count << " of " << highestGrade;
        EXPECT_EQ(stars.m_StarMax->IsActiveSelf(), maxMark) << count << " of " << highestGrade;
    }
}

// Grade 4 and soul 6 lie between the thresholds: index 2 opens at 4 and is lit, while 3 and 4 need
// 7, which neither value reaches. With serial 0 there is no hero to wait for, so index 5 is lit
// although it opens at 10.
TEST_F(HeroScreensTest, ASkillLineWaitsForItsGradeOrSoul) {
    const auto hero = Own(1004);
    hero->hr_grade = "4";
    hero->hr_soul = "6";
    const int skill = Util::ToInt(hero->GetHeroCode()->hr_skill1, 0);
    ShowHeroDetail(hero->hr_sid_i(), {}, nullptr);
    SkillLabelObject& line = *Root().m_CharacterInfoWindow.Root().GetComponentsInChildren<SkillLabelObject>().front();

    struct Case {
        bool ofTheHero;
        int index;
        bool lit;
        int unlocksAt;
    };
    const Case cases[] = {
        {true, 1, true, 1},  {true, 2, true, 4},   {true, 3, false, 7},
        {true, 4, false, 7}, {true, 5, false, 10}, {false, 5, true, 10},
    };
    for (const auto& [ofTheHero, index, lit, unlocksAt] : cases) {
        line.SetSkillCode(skill, "5", 1004, ofTheHero ? hero->hr_sid_i() : 0, index, nullptr);
        EXPECT_EQ(line.m_SkillDesc->GetColor() == Color::White, lit) << index;
        EXPECT_THAT(line.m_SkillDesc->GetText(), testing::EndsWith(GetString("LABEL_SKILL_CONDITION", unlocksAt)));
    }
}

TEST_F(HeroScreensTest, TheArrowsPassOverHeroesThatAreGoneAndAFailedLookupKeepsTheHeroOnShow) {
    const auto first = Own(1);
    const auto absorbed = Own(2);
    const auto last = Own(3);
    const auto name = [](const auto& hero) { return std::string(hero->GetHeroCode()->hr_name()); };
    ShowHeroDetail(first->hr_sid_i(), {first, absorbed, last}, nullptr);
    // The page already has its list, so this hero vanishes while the page is open. Both arrows
    // then have to jump over its place.
    Session().HERO_INFO.erase(absorbed->hr_sid_i());

    OnHeroPage("OnNextHero").GetComponent<Button>()->Click();
    EXPECT_EQ(ShownName(), name(last));
    OnHeroPage("OnPrevHero").GetComponent<Button>()->Click();
    EXPECT_EQ(ShownName(), name(first));

    // This lookup fails and the page must stay with the first hero. From there the previous arrow
    // wraps round to the last one. Had the page moved to the place of the missing hero, the arrow
    // would lead to the first instead.
    Root().m_CharacterInfoWindow->UpdateCharacterInfo(absorbed->hr_sid_i());
    OnHeroPage("OnSwitchItemObjectMode").GetComponent<Button>()->Click();
    OnHeroPage("OnPrevHero").GetComponent<Button>()->Click();
    EXPECT_EQ(ShownName(), name(last));
}

TEST_F(HeroScreensTest, TheArrowsAreHiddenWhileNoOtherHeroIsLeftToTurnTo) {
    const auto only = Own(1);
    const auto other = Own(2);
    const auto arrowsShown = [] {
        const bool next = OnHeroPage("OnNextHero").IsActiveSelf();
        EXPECT_EQ(OnHeroPage("OnPrevHero").IsActiveSelf(), next);
        return next;
    };
    ShowHeroDetail(only->hr_sid_i(), {only}, nullptr);
    EXPECT_FALSE(arrowsShown());
    ShowHeroDetail(only->hr_sid_i(), {only, other}, nullptr);
    EXPECT_TRUE(arrowsShown());

    // A hero that is gone since the list was made is none to turn to.
    Session().HERO_INFO.erase(other->hr_sid_i());
    Root().m_CharacterInfoWindow->UpdateCharacterInfo(only->hr_sid_i());
    EXPECT_FALSE(arrowsShown());
}

TEST_F(HeroScreensTest, APartnerWhoIsGoneLeavesAnEmptyCellThatPicksANewOne) {
    const auto leader = Own(1004);
    // In the table hr_second is a hero code, while on an owned hero it is a serial. This hero has
    // the right code and can be picked, and 999 is a serial that nobody in this test has.
    Own(Util::ToInt(leader->GetHeroCode()->hr_second, 0));
    leader->hr_second = "999";
    ShowHeroDetail(leader->hr_sid_i(), {}, nullptr);

    HeroListItem& cell = *OnHeroPage("m_SecondHero").GetComponent<HeroListItem>();
    EXPECT_EQ(cell.GetItemData(), nullptr);
    Tap(cell.GetNode());
    EXPECT_TRUE(Root().m_ManageHeroWindow.IsVisible());
    EXPECT_FALSE(Root().m_CharacterInfoWindow.IsVisible());
}

TEST_F(HeroScreensTest, HoldingThePartnerOpensItsPageWithoutAMark) {
    const auto leader = Own(1004);
    const auto partner = Own(Util::ToInt(leader->GetHeroCode()->hr_second, 0));
    leader->hr_second = partner->hr_sid;
    partner->hr_second = leader->hr_sid;
    ShowHeroDetail(leader->hr_sid_i(), {}, nullptr);
    // Set by hand so that there is a mark to remove; otherwise the last check would hold by
    // itself.
    partner->m_bSelect = true;

    Invoke(OnHeroPage("m_SecondHero").GetComponent<HeroListItem>()->OnLongPressDelegate);
    EXPECT_EQ(ShownName(), std::string(partner->GetHeroCode()->hr_name()));
    EXPECT_FALSE(partner->m_bSelect);
}

// Summons ten heroes with three unknown codes among them, then a single one. Cards 2, 7 and 10
// stay empty, yet the show has to run to its end and take the blocker away. The single hero lands
// on the last card, which is then tapped.
TEST_F(SummonWindowTest, AHeroThatTheTablesLackIsLeftOutOfTheShowWhichEndsAndLetsThePlayerGoOn) {
    SummonHeroWindow& window = *Root().m_SummonHeroWindow;
    window.ShowSummonHeroWindow(nullptr);
    AnswerSummon({1, -27, 2, 3, 1, 2, 999999, 3, 1, 999999});
    {
        // The strangers still join the roster, whose power sums complain of them.
        const ExpectedErrors errors;
        window.OnSummonTen();
        FinishHttpRequests();
        RunSeconds(10);
        for (const std::string& line : errors.Lines()) EXPECT_THAT(line, testing::HasSubstr("Invalid HeroCode"));
    }
    EXPECT_FALSE(Root().m_BlockerWindow.IsVisible());
    EXPECT_TRUE(window.m_SummonCube->IsActiveSelf());
    EXPECT_THAT(Cards(), ElementsAre(1, 0, 2, 3, 1, 2, 0, 3, 1, 0));

    AnswerSummon({2});
    window.OnSummonOne();
    FinishHttpRequests();
    RunSeconds(3);
    EXPECT_FALSE(Root().m_BlockerWindow.IsVisible());
    EXPECT_EQ(Cards().back(), 2);
    window.m_HeroItemList.back()->OnClickItem();
    EXPECT_TRUE(Root().m_CharacterInfoWindow.IsVisible());
}

// A long name, such as the German "Tautropfen", reaches the ends of its strip, where the stars of a new card's burst
// pass; the name is drawn over them.
TEST_F(SummonWindowTest, ANewCardsNameIsDrawnOverItsBurstOfStars) {
    SummonHeroWindow& window = *Root().m_SummonHeroWindow;
    window.ShowSummonHeroWindow(nullptr);
    AnswerSummon({2});
    window.OnSummonOne();
    FinishHttpRequests();
    const Node& card = window.m_HeroItemList.back()->GetNode();
    const Ref<SpriteAnimator> burst = card.GetComponentInChildren<SpriteAnimator>();
    ASSERT_TRUE(burst);
    // Waits for the burst to begin, for 600 frames at most, so a burst that does not come fails at
    // the next check and does not hang the test.
    for (int frame = 0; frame < 600 && !burst->IsActiveInScene(); ++frame) RunFrames(1);
    ASSERT_TRUE(burst->IsActiveInScene());

    const std::string name = Session().GetHeroCode(2)->hr_name();
    const auto within = [](const Node& node, const Node& ancestor) {
        for (Ref<Node> at = &const_cast<Node&>(node); at; at = at->Parent()) {
            if (at.Get() == &ancestor) return true;
        }
        return false;
    };
    // Built while the burst is active. A later entry is drawn over an earlier one, so places in
    // the list can be compared directly.
    const DrawOrder order;
    std::optional<size_t> nameAt;
    size_t lastStar = 0;
    for (size_t at = 0; at < order.Entries().size(); ++at) {
        const Node& node = order.Entries()[at].item->GetNode();
        const Ref<Label> label = node.GetComponent<Label>();
        if (label && label->GetText() == name && within(node, card)) nameAt = at;
        if (within(node, burst->GetNode())) lastStar = at;
    }
    ASSERT_TRUE(nameAt);
    EXPECT_GT(*nameAt, lastStar);
}

TEST_F(HeroScreensTest, AHeroWithoutASerialFloatsNoStatChanges) {
    const auto hero = Own(1);
    ShowHeroDetail(hero->hr_sid_i(), {}, nullptr);
    Root().m_CharacterInfoWindow->ClearOldHeroState();
    // The next Own raises the counter first, so its hero gets serial 0.
    m_nLastSerial = -1;
    Own(2, 30);
    Root().m_CharacterInfoWindow->UpdateCharacterInfo(0);
    RunSeconds(1);
    EXPECT_EQ(ShownName(), std::string(Session().GetHeroCode(2)->hr_name()));
    EXPECT_EQ(Count(Root().m_StatAnimationArea->GetComponentsInChildren<StatAnimation>()), 0);
}

using PurchaseHeroPickerTest = StubbedSession<HeroScreensTest>;

TEST_F(PurchaseHeroPickerTest, AReservationLogsTheServersWordBeforeThePurchaseStarts) {
    std::vector<std::string> log;
    const Log::Listener listener([&](Log::Level, const std::string& line) { log.push_back(line); });
    int reserved = 0;
    Root().m_SelectPurchaseHeroWindow->SelectSelectPurchaseHeroWindow(
        [&](int code) {
            log.push_back("purchase");
            reserved = code;
        },
        false);
    AnswerSuccess(R"({"RESULT":"RESERVED"})");
    Root().m_SelectPurchaseHeroWindow->OnOK();
    FinishHttpRequests();
    RunFrames(2);

    // Both entries must be present before their order means anything, because a missing one is
    // found at the end of the list and a missing purchase would pass the next check. Other log
    // lines are allowed.
    EXPECT_THAT(log, testing::IsSupersetOf({"RESERVED", "purchase"}));
    EXPECT_LT(std::ranges::find(log, "RESERVED"), std::ranges::find(log, "purchase"));
    EXPECT_EQ(reserved, Session().GetLeaderList().front()->hr_code_i());
    EXPECT_FALSE(Root().m_SelectPurchaseHeroWindow.IsVisible());
}

TEST_F(HeroScreensTest, ANewHerosCardFadesInFromTheDarkAndEndsWhiteOnTheStepThatNearsWhite) {
    const auto hero = Own(1);
    Root().m_HeroInfoPopup->ShowHeroInfoPopup(hero->hr_sid_i(), nullptr, eHeroInfoPopupMode::ShowResult, 1, 1);
    const auto& card = *Root().m_HeroInfoPopup.Root().GetComponentsInChildren<HeroItem_Simple>().front();
    const Sprite& sprite = *card.GetNode().GetComponentsInChildren<HeroPortrait>().front()->m_CharacterSprite;
    EXPECT_LT(sprite.GetColor().r, 0.5f);
    for (int step = 0; step < 200 && sprite.GetColor() != Color::White; ++step) {
        // While the card is not yet white it may not be brighter than 0.95. From 0.94, say, the
        // next step either stays within that limit or lands on white exactly.
        EXPECT_LE(sprite.GetColor().r, 0.95f);
        RunFrames(1);
    }
    EXPECT_EQ(sprite.GetColor(), Color::White);
}

TEST_F(HeroScreensTest, TheBookClaimButtonIsGreyWithItsCaptionUnlessTheRewardWaits) {
    const auto entries = HeroBookEntries::All();
    // This points into entries, which has to outlive it. The entry itself is shared, so opening it
    // below changes what the popup reads.
    const auto closed = std::ranges::find_if(entries, [](const auto& entry) { return !entry->m_bOpen; });
    ASSERT_NE(closed, entries.end());
    HeroBookPopupWindow& popup = *Root().m_HeroBookPopupWindow;
    const auto caption = [] {
        for (const auto& label : Root().m_HeroBookPopupWindow.Root().GetComponentsInChildren<Label>()) {
            if (label->GetText() == GetString("BUTTON_BOOK_CLAIM")) return label->GetColor();
        }
        // Ends the test, so that a missing caption cannot pass for a grey one.
        throw std::runtime_error("the claim button has no caption");
    };
    popup.ShowHeroBookPopupWindow(*closed, nullptr);
    EXPECT_NE(caption(), Color::White);
    (*closed)->m_bOpen = true;
    popup.ShowHeroBookPopupWindow(*closed, nullptr);
    EXPECT_EQ(caption(), Color::White);
}

TEST_F(HeroScreensTest, TheDragonRowHasItsOwnPriceWhateverTheTableSays) {
    auto& table = Session().m_hTobbleSkillodeTable;
    // Searches anew on each call, since an iterator to the row is invalid after the erase.
    const auto dragonRow = [&] {
        return std::ranges::find_if(table, [](const auto& row) { return row->rs_code == "100"; });
    };
    ASSERT_NE(dragonRow(), table.end());
    (*dragonRow())->rs_price_ratio = "100";
    // The erase is not undone, so the pass with the row has to come first. The ratio of 100 set
    // above must not affect the price in either pass.
    for (const bool withRow : {true, false}) {
        if (!withRow) table.erase(dragonRow());
        for (const auto& [level, price] : {std::pair{"0", "30000"}, {"9", "5.1M"}}) {
            Session().PLAYER_INFO->pl_tobble_mainskill = level;
            Root().m_ManageTobbleWindow->ShowTobbleWindow(nullptr);
            ASSERT_TRUE(Root().m_ManageTobbleWindow.IsVisible());
            std::vector<std::string> texts;
            for (const auto& label :
                 Root().m_ManageTobbleWindow->m_LevelUpDragonControl->GetNode().GetComponentsInChildren<Label>()) {
                texts.push_back(label->GetText());
            }
            EXPECT_THAT(texts, testing::Contains(price)) << level << (withRow ? " with" : " without") << " its row";
            Root().m_ManageTobbleWindow->OnCloseWindow();
        }
    }
}

}  // namespace
