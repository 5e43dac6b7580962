/*
 * Runs the idle game in its own scene and checks purchases, throws, the level-up banner and item
 * slots, often through the preferences that the game writes. Play builds the scene and skips the
 * intro. A test that needs a certain save writes it before calling Play, and uses Find only
 * afterwards, since Find dereferences the part it looks for.
 */
#include "app/Game.h"
#include "data/Util.h"
#include "engine/input/Input.h"
#include "engine/layout/Layouts.h"
#include "engine/system/Preferences.h"
#include "engine/widgets/Panel.h"
#include "minigames/idle/AdAppMain.h"
#include "minigames/idle/AdApp_IngameItemSlot.h"
#include "minigames/idle/AdApp_IntroWindow.h"
#include "minigames/idle/AdApp_MonsterAnimator.h"
#include "minigames/idle/AdApp_Weapon.h"
#include "tests/support/data/StoreTest.h"

namespace {

struct IdleGameTest : StoreTest {
    AdAppMain& Play() {
        Game::InstallHooks();
        Layouts::Instantiate("IdleScene", m_hScene.Root());
        RunFrames(2);
        Find<AdApp_IntroWindow>().OnSkip();
        return AdAppMain::Instance();
    }

    template <class Part>
    Part& Find() {
        return *m_hScene.Root().GetComponentInChildren<Part>();
    }

    static Preferences& Save() { return Preferences::Instance(); }
};

TEST_F(IdleGameTest, AnEditedSaveNeverMakesAPriceNegative) {
    Save().SetString("SAVEDATA", "OK");
    // At the top of int, even adding one for the next level would overflow.
    for (const char* key : {"m_nStage", "m_nLevel", "m_nGrade", "m_nHeroIdx", "m_nGradeIdx"}) {
        Save().SetInt(key, std::numeric_limits<int>::max());
    }
    AdAppMain& game = Play();
    game.OnLevelUp();
    game.OnGradeUp();
    // The test saved no coins, so 10000 is what the game began with; a negative price would have
    // raised it.
    EXPECT_EQ(Save().GetInt("m_nCoin", 0), 10000);
    // The saved grade lies far beyond the hero's last costume and has to come down to it.
    EXPECT_EQ(game.GetGrade(), Util::ToInt(game.m_hHeroCode->hr_costume_max, 0));
}

TEST_F(IdleGameTest, TheKillKeyIsForDevelopersOnly) {
    AdAppMain& game = Play();
    // Off comes first because both rounds share one game: the 99 from the key would otherwise
    // still stand where 0 is expected.
    for (const bool developer : {false, true}) {
        Session().LOCAL_SETTING->KESTRANE_MODE = developer ? "TURN_ON" : "OFF";
        Input::Inject::KeyDown(Key::S);
        Input::Inject::KeyUp(Key::S);
        RunFrames(2);
        game.OnLevelUp();
        // The default of -1 tells a count that was never saved from a saved 0.
        EXPECT_EQ(Save().GetInt("m_nKillCount", -1), developer ? 99 : 0);
    }
}

TEST_F(IdleGameTest, AFallenMonsterIsNeitherAimedAtNorHitAgain) {
    AdAppMain& game = Play();
    AdApp_MonsterAnimator& fallen = *game.m_MonsterList[0];
    ASSERT_TRUE(fallen.m_bInit);
    while (fallen.m_bInit) fallen.Hit();

    // With nobody in play, a touch throws nothing: no weapon even leaves the hero's hand.
    const auto weapons = game.GetNode().GetComponentsInChildren<AdApp_Weapon>();
    // A throw would move a weapon away from this spot, so an unchanged position shows that none
    // was thrown.
    const Vec2 unthrown{999, 999};
    for (const auto& weapon : weapons) weapon->GetNode().SetPosition(unthrown);
    Input::Inject::Press({0, 100});
    RunFrames(1);
    Input::Inject::Release({0, 100});
    RunFrames(1);
    for (const auto& weapon : weapons) EXPECT_EQ(weapon->GetNode().Position(), unthrown);

    // A throw at a live monster that stands where the fallen one lies hits the live one, once.
    AdApp_MonsterAnimator& live = *game.m_MonsterList[1];
    live.Init(true);
    live.GetNode().SetPosition(fallen.GetNode().Position());
    // Read after the first monster's fall, so that only the throw below can change the numbers.
    const int64_t coins = Save().GetInt("m_nCoin", 0);
    const int64_t kills = Save().GetInt("m_nKillCount", -1);
    Find<AdApp_Weapon>().Fire(live, fallen.GetNode().Position() - Vec2(60, 0));
    RunSeconds(0.3f);
    // One hit pays 2 coins, so a second one would show as 4.
    EXPECT_EQ(Save().GetInt("m_nCoin", 0), coins + 2);
    EXPECT_EQ(Save().GetInt("m_nKillCount", -1), kills);
    EXPECT_TRUE(live.m_bInit);
}

TEST_F(IdleGameTest, AWeaponWhoseTargetHasFallenIsRecalled) {
    AdApp_MonsterAnimator& monster = *Play().m_MonsterList.front();
    AdApp_Weapon& weapon = Find<AdApp_Weapon>();
    weapon.Fire(monster, {});
    // The monster falls after the throw but before any frame has run, so the weapon must notice it
    // in flight.
    monster.Destory(false, false);
    RunFrames(1);
    EXPECT_FALSE(weapon.m_bFire);
}

TEST_F(IdleGameTest, ALevelUpWhileTheBannerFadesShowsItWholeAgain) {
    Save().SetString("SAVEDATA", "OK");
    // More than 32 bits hold, and ample for both level-ups.
    Save().SetInt("m_nCoin", int64_t{1} << 40);
    AdAppMain& game = Play();
    Ref<Panel> banner;
    for (const Ref<Panel>& panel : game.GetNode().GetComponentsInChildren<Panel>()) {
        if (panel->GetNode().Name() == "m_LevelUpPanel") banner = panel;
    }
    ASSERT_TRUE(banner);

    game.OnLevelUp();
    // The cap of 600 frames keeps a banner that never fades from hanging the test; the assertion
    // after the loop then fails instead.
    for (int frame = 0; banner->Alpha() > 0.7f && frame < 600; ++frame) RunFrames(1);
    ASSERT_LE(banner->Alpha(), 0.7f);
    game.OnLevelUp();
    RunFrames(1);
    // A fade that starts again from 1 has lost 0.03 after one frame, while one that merely carried
    // on would be below 0.7.
    EXPECT_NEAR(banner->Alpha(), 0.97f, 0.001f);
}

TEST_F(IdleGameTest, ItemsTakeASlotEachAndTheFourthIsLost) {
    using enum eTobbleItemType;
    AdAppMain& game = Play();
    for (const eTobbleItemType item : {Potion, Fury, Ice, Shield}) game.AddItem(game.GetNode(), item);
    RunSeconds(3);

    std::vector<eTobbleItemType> held;
    for (const auto& slot : game.GetNode().GetComponentsInChildren<AdApp_IngameItemSlot>()) {
        held.push_back(slot->ITEM_TYPE());
        slot->OnUseItem();
        EXPECT_EQ(slot->ITEM_TYPE(), None);
    }
    // Three slots keep the order in which the items came, and the Shield found no room.
    EXPECT_EQ(held, (std::vector{Potion, Fury, Ice}));
}

}  // namespace
