/*
 * Fills the victory screen for dungeons, special dungeons, arenas, the colosseum and clan wars.
 * Each entry point goes through `Open`, which resets the window and picks the reward area, and
 * then fills in heroes and rewards. The stars wait until `OnAnimationComplete`, which also either
 * schedules the next battle or vibrates. Heroes carry their damage and gained experience in their
 * own `GAMERESULT_` fields, which the rows read. The window ends with `RESULT` set and a close,
 * either by a button or by the loop of continued battles.
 */
#include "battle/flow/results/GameResultWindow.h"

#include <optional>
#include <ranges>

#include "battle/flow/Vibration.h"
#include "battle/flow/pause/ContinuePlaySettingWindow.h"
#include "battle/flow/results/ArenaRewardBox_Result.h"
#include "battle/flow/results/HeroItem_Result.h"
#include "battle/units/BattleHost.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/ClanRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/AnimatedStarProgress.h"
#include "shell/widgets/ItemRewardBox.h"
#include "shell/widgets/SimpleProgressBar.h"
#include "startup/ads/MobileADManager.h"

REGISTER_COMPONENT(GameResultWindow);

namespace {

constexpr int kCoinCode = 2;
constexpr int kExpCode = 5;
constexpr int kAllStars = 3;
constexpr float kContinueDelay = 2;
constexpr float kLevelUpHold = 1.5f;
// 33 steps of 0.03 bring the alpha from 1 down to 0.01, and the routine then sets 0 itself. Change
// both constants together, or the panel jumps at the end. The steps count frames, so the fade
// lasts longer at a low frame rate.
constexpr int kLevelUpFadeFrames = 33;
constexpr float kLevelUpFadeStep = 0.03f;

/// Nothing for a reward that the store does not know.
std::optional<CommonItemInfo> Describe(const CAddItem& reward) {
    const SessionData& session = SessionData::Instance();
    switch (eItemCategory{Util::ToInt(reward.type, -1)}) {
        case eItemCategory::WEAPON: {
            const auto item = session.GetItemData(Util::ToLong(reward.value, -1));
            if (!item) return {};
            return CommonItemInfo().SetWeapon(*item);
        }
        case eItemCategory::CONSUMABLE: {
            const auto stack = session.GetConsumableItemData(Util::ToInt(reward.value, -1));
            if (!stack) return {};
            // The amount won travels inside the record, so it must be set before `SetConsumable`
            // takes the record.
            stack->im_add = reward.count;
            return CommonItemInfo().SetConsumable(*stack);
        }
        case eItemCategory::MONEY:
            return CommonItemInfo().SetMoney(Util::ToInt(reward.value, -1), Util::ToLong(reward.count, -1));
        default: return {};
    }
}

/// The heroes that gained experience, the hardest hitter first.
RecordList<CHeroData> HeroesOf(const CItemObject& changes) {
    SessionData& session = SessionData::Instance();
    RecordList<CHeroData> heroes;
    // The sort below decides the order, so walking backwards can matter only among heroes that it
    // ranks as equal.
    for (const auto& gain : std::views::reverse(changes.HeroExpRet)) {
        const auto hero = session.GetHeroData(Util::ToLong(gain->hr_sid, -1));
        // A hero that the session does not hold gets no row, and its gain is not shown.
        if (!hero) continue;
        // `HeroItem_Result` prints this field, so it must be written before the rows are filled.
        hero->GAMERESULT_ADD_EXP = Util::ToInt(gain->hr_add_exp, -1);
        heroes.push_back(hero);
    }
    session.SortHero(heroes, eHeroSort::DAMAGE);
    return heroes;
}

}  // namespace

void GameResultWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_StarProgress, m_HeroItemList, m_TobbleNameLabel, m_TobbleExpLabel, m_LevelProgressBar);
    BIND_FIELDS(layout, m_DungeonRewardArea, m_RewardBox_Coin, m_RewardBox_Exp, m_RewardBoxList);
    BIND_FIELDS(layout, m_ArenaRewardArea, m_ArenaRewardBox, m_ArenaPointAddLabel, m_ColosseumRewardArea,
                m_MyRankLabel);
    BIND_FIELDS(layout, m_LevelUpPanel, m_LevelUpEffectBack, m_LevelUpEffect, m_LevelUpLabel);
    BIND_ACTIONS(layout, OnAnimationComplete, OnReturn, OnContinue);
}

void GameResultWindow::ShowDungeonResultWindow(const CGameResultInfoResultData& result) {
    ShowResult(Util::ToInt(result.dn_rate, -1), result.ITEM_RESULT, result.ADD_ITEM_LIST,
               Util::ToInt(result.dn_gold, -1), Util::ToInt(result.dn_exp, -1));
}

// `RESULT_DATA` is read without a check, so the reply must carry it. The question about going on
// comes last, once the result is on show.
void GameResultWindow::ShowSpecialDungeonResultWindow(const CSpecialGameResultInfoData& reply) {
    const CSpecialGameResultInfoResultData& result = *reply.RESULT_DATA;
    ShowResult(result.nRate, result.ITEM_RESULT, result.hAddItemList, result.nCoin, result.nExp);
    AskToContinue();
}

void GameResultWindow::ShowArenaResultWindow(const CArenaResultInfoResultData& result) {
    const int gameType = Util::ToInt(result.ap_gametype, -1);
    // An arena victory has no rating of its own and shows all three stars.
    Open(m_ArenaRewardArea, kAllStars);
    ShowDeck(eGameType{gameType});

    if (const auto& chest = result.ARENA_REWARD_INFO) {
        m_ArenaRewardBox->SetRewardBox(Util::ToInt(chest->ar_grade, -1), Util::ToInt(chest->ar_league, -1));
    } else {
        // Clears the box, which could otherwise still show the chest of an earlier victory.
        m_ArenaRewardBox->SetEmpty();
    }
    m_ArenaPointAddLabel->SetText(result.ap_point_add);
    // Stores the new standing under the game type. `ArenaStartWindow::ShowStanding` reads points
    // and league back from the session.
    SessionData::Instance().SetArenaPoint(gameType, Util::ToInt(result.ap_point, -1),
                                          Util::ToInt(result.ap_league, -1));
}

void GameResultWindow::ShowColosseumResultWindow(const CColosseumResultInfoResultData& result) {
    Open(m_ColosseumRewardArea, kAllStars);
    ShowDeck(SessionData::Instance().m_CurrentColosseumType);
    m_MyRankLabel->SetText(GetString("LABEL_RANK_UP", result.MY_RANK));
}

void GameResultWindow::ShowClanWarResultWindow(const CClanWarResultInfoResultData& result) {
    // Clan wars borrow the colosseum's area. `m_MyRankLabel` then tells the stars gained instead
    // of a rank.
    Open(m_ColosseumRewardArea, Util::ToInt(result.STAR_GAIN, -1));
    ShowDeck(eGameType::CLAN_WAR_ATTACK);
    m_MyRankLabel->SetText(GetString("LABEL_CLAN_RESULT_STAR", result.STAR_GAIN));
}

void GameResultWindow::ShowResult(int stars, const Shared<CItemObject>& changes,
                                  const std::vector<Shared<CAddItem>>& rewards, int coins, int exp) {
    // Must come first: `Open` switches the level-up effect off, so a call after `ShowLevelUp`
    // would hide it again.
    Open(m_DungeonRewardArea, stars);
    m_RewardBox_Coin->SetItem(CommonItemInfo().SetMoney(kCoinCode, coins));
    m_RewardBox_Exp->SetItem(CommonItemInfo().SetMoney(kExpCode, exp));
    // Without changes from the server the list is empty, which clears the rows instead of leaving
    // the heroes of the last battle.
    ShowHeroes(changes ? HeroesOf(*changes) : RecordList<CHeroData>());
    ShowRewards(rewards);
    if (changes && !changes->LevelRet.IsNull()) ShowLevelUp(changes->LevelRet);
}

void GameResultWindow::Open(const Ref<Node>& area, int stars) {
    MobileADManager::Instance().HideAdmobBanner();
    AudioPlayer::Instance().GameResult();
    m_StarProgress->ResetStar();
    RESULT = eGameResultWindow_Result::Return;
    // Only kept here. `OnAnimationComplete` hands it to the star display when the window has
    // finished opening.
    nStarRate = stars;

    // `area` has to be one of these three, or no reward area is shown at all.
    for (const auto& each : {m_DungeonRewardArea, m_ArenaRewardArea, m_ColosseumRewardArea}) {
        each->SetActive(each == area);
    }
    // An earlier level-up may have been cut off before its fade hid these nodes.
    m_LevelUpEffectBack->SetActive(false);
    m_LevelUpEffect->SetActive(false);
    ShowWindow();
    // Reads level and experience from the session, so the gains must be stored there before a
    // result is shown.
    UpdateTobbleExp();
}

void GameResultWindow::ShowDeck(eGameType gameType) {
    const auto heroes = SessionData::Instance().GetHeroDeckList(gameType, eHeroSort::DAMAGE, false, true);
    // These modes show no experience gain. Without the reset, a hero could still show the gain of
    // an earlier dungeon.
    for (const auto& hero : heroes) hero->GAMERESULT_ADD_EXP = 0;
    ShowHeroes(heroes);
}

void GameResultWindow::ShowHeroes(const std::vector<Shared<CHeroData>>& heroes) {
    float allDamage = 0;
    // The total covers the whole list, even heroes beyond the last row. Damages of 300 and 100
    // give 400, and the rows then show 75% and 25%.
    for (const auto& hero : heroes) allDamage += hero->GAMERESULT_DAMAGE;
    for (int i = 0; i < Count(m_HeroItemList); ++i) {
        // Rows without a hero are called too, since a null hero is what empties them.
        m_HeroItemList[i]->SetHeroInfo(HasIndex(heroes, i) ? heroes[i] : nullptr, allDamage);
    }
}

void GameResultWindow::ShowRewards(const std::vector<Shared<CAddItem>>& rewards) {
    for (int i = 0; i < Count(m_RewardBoxList); ++i) {
        // A missing, null or unknown reward hides its own box only. Later rewards keep their
        // places, so a gap can appear between boxes.
        const auto reward = HasIndex(rewards, i) && rewards[i] ? Describe(*rewards[i]) : std::nullopt;
        m_RewardBoxList[i]->SetActive(reward.has_value());
        if (reward) m_RewardBoxList[i]->SetItem(*reward);
    }
}

void GameResultWindow::UpdateTobbleExp() {
    const SessionData& session = SessionData::Instance();
    const ExpProgressValue progress = session.GetLevelProgress();
    // `fProgress` is therefore a percentage. The label below shows the plain experience figures
    // instead.
    m_LevelProgressBar->SetRange(100);
    m_LevelProgressBar->SetValue(progress.fProgress);
    m_TobbleNameLabel->SetText(
        GetString("LABEL_HERO_NAME_LV", session.PLAYER_INFO->pl_level, GetString("LABEL_TOBBLE_NAME")));
    m_TobbleExpLabel->SetText(ToText(ToInt64(progress.fValue)) + "/" + ToText(ToInt64(progress.fRange)) + "exp");
}

void GameResultWindow::ShowLevelUp(const Text& level) {
    m_LevelUpEffectBack->SetActive(true);
    // The last fade left the panel at 0, so a second level-up would be invisible without this.
    m_LevelUpPanel->SetAlpha(1);
    m_LevelUpLabel->SetText(GetString("MSG_LEVELUP", level));

    m_LevelUpEffect->SetActive(true);
    // Set before the animation starts, so that its end cannot be missed. The effect goes first,
    // and the panel behind it then holds and fades on its own.
    m_LevelUpEffect->SetOnComplete([this](const std::string&) {
        m_LevelUpEffect->SetActive(false);
        RestartRoutine(&GameResultWindow::DelayedHideLevelUpBack);
    });
    m_LevelUpEffect->PlayFrom("LevelUp", 0);
    AudioPlayer::Instance().LevelUpAccount();
}

Routine GameResultWindow::DelayedHideLevelUpBack() {
    co_await Seconds(kLevelUpHold);
    for (int frame = 1; frame <= kLevelUpFadeFrames; ++frame) {
        m_LevelUpPanel->SetAlpha(1 - kLevelUpFadeStep * static_cast<float>(frame));
        co_await EndOfFrame();
    }
    // Removes the 0.01 that the steps leave over before the node is switched off.
    m_LevelUpPanel->SetAlpha(0);
    m_LevelUpEffectBack->SetActive(false);
}

void GameResultWindow::AskToContinue() {
    SessionData::Instance().m_bContinueLoopMode = false;

    // A copy of the reference, captured by value, keeps the handler independent of this function's
    // locals.
    const Ref<ContinuePlaySettingWindow> countdown = *MainScene::Instance().m_ContinuePlaySettingWindow;
    countdown->ShowContinuePlaySettingWindow(eContinuePlaySettingWindow::Continue);
    countdown->SetCloseEventHandler(WhileAlive([this, countdown] {
        // The type is read when the countdown closes. `None` means that the player declined: the
        // loop ends, but the result stays open until a button closes it.
        const bool goOn = countdown->m_Type != eContinuePlaySettingWindow::None;
        SessionData::Instance().m_ContinuePlayType =
            goOn ? eContinuePlaySettingWindow::Continue : eContinuePlaySettingWindow::None;
        if (goOn) OnContinue();
    }));
}

void GameResultWindow::OnAnimationComplete() {
    m_StarProgress->SetStar(nStarRate);
    // While battles run in a loop, the window moves on by itself after `kContinueDelay`, and the
    // phone does not vibrate.
    if (SessionData::Instance().m_ContinuePlayType != eContinuePlaySettingWindow::None) {
        RestartRoutine(&GameResultWindow::DelayedNextProcess);
    } else {
        Vibrate();
    }
}

Routine GameResultWindow::DelayedNextProcess() {
    co_await Seconds(kContinueDelay);

    // A special dungeon's countdown must not run on over the next battle; its end closes this window too.
    auto& countdown = MainScene::Instance().m_ContinuePlaySettingWindow;
    if (countdown.IsVisible()) co_return countdown->HideWindow();
    OnContinue();
}

void GameResultWindow::Vibrate() {
    // These modes have a signal of their own.
    const eGameType gameType = BattleHost::Get().GetGameType();
    const bool colosseum = gameType == eGameType::ColosseumPVP || gameType == eGameType::MinorPVP;
    if (!colosseum && !SessionData::IsSpecialDungeonMode(gameType)) VibrateIfWanted();
}

void GameResultWindow::OnReturn() {
    RESULT = eGameResultWindow_Result::Return;
    OnCloseWindow();
}

void GameResultWindow::OnContinue() {
    // Set before closing, because the close handler reads it.
    RESULT = eGameResultWindow_Result::Continue;
    OnCloseWindow();
}
