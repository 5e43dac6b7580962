/*
 * Declares one entry point for each kind of victory over a shared set of widgets. Callers use one
 * `Show...` method for each victory, and the private steps build on the state that `Open` has
 * reset.
 */
#pragma once

#include <vector>

#include "battle/flow/results/eGameResultWindow_Result.h"
#include "data/enums/eGameType.h"
#include "engine/core/OptionalList.h"
#include "engine/core/Shared.h"
#include "protocol/requests/SpecialDungeonRequests.h"
#include "shell/window/CWindow.h"

class AnimatedStarProgress;
class ArenaRewardBox_Result;
class HeroItem_Result;
class ItemRewardBox;
class Label;
class Panel;
class SimpleProgressBar;
class SpriteAnimator;
struct CArenaResultInfoResultData;
struct CClanWarResultInfoResultData;
struct CColosseumResultInfoResultData;
struct CGameResultInfoResultData;
struct CHeroData;

/// The victory screen: stars, rewards and each hero's share of the damage. Its close handler reads `RESULT`.
class GameResultWindow : public CWindow {
public:
    void ShowDungeonResultWindow(const CGameResultInfoResultData& result);
    void ShowSpecialDungeonResultWindow(const CSpecialGameResultInfoData& reply);
    void ShowArenaResultWindow(const CArenaResultInfoResultData& result);
    void ShowColosseumResultWindow(const CColosseumResultInfoResultData& result);
    void ShowClanWarResultWindow(const CClanWarResultInfoResultData& result);
    // The common path of normal and special dungeons. `changes` may be null, and so may single
    // entries of `rewards`.
    void ShowResult(int stars, const Shared<CItemObject>& changes, const std::vector<Shared<CAddItem>>& rewards,
                    int coins, int exp);

    void UpdateTobbleExp();
    /// The window has finished opening.
    void OnAnimationComplete();
    void OnReturn();
    void OnContinue();
    void Vibrate();

    void Bind(Binder& layout) override;

    // Final only once the window closes; `Open` puts it back to `Return`.
    eGameResultWindow_Result RESULT = eGameResultWindow_Result::Return;

private:
    // Every entry point runs this before it fills anything in.
    void Open(const Ref<Node>& area, int stars);
    void ShowHeroes(const std::vector<Shared<CHeroData>>& heroes);
    // For modes whose result names no heroes: the rows come from the deck in the session.
    void ShowDeck(eGameType gameType);
    void ShowRewards(const std::vector<Shared<CAddItem>>& rewards);
    void ShowLevelUp(const Text& level);
    void AskToContinue();
    Routine DelayedNextProcess();
    Routine DelayedHideLevelUpBack();

    // Its length limits how many rewards are shown; further ones are dropped without notice.
    std::vector<Ref<ItemRewardBox>> m_RewardBoxList;
    Ref<ItemRewardBox> m_RewardBox_Coin;
    Ref<ItemRewardBox> m_RewardBox_Exp;
    std::vector<Ref<HeroItem_Result>> m_HeroItemList;
    Ref<Label> m_TobbleNameLabel;
    Ref<Label> m_TobbleExpLabel;
    Ref<SimpleProgressBar> m_LevelProgressBar;
    Ref<AnimatedStarProgress> m_StarProgress;
    Ref<ArenaRewardBox_Result> m_ArenaRewardBox;
    // Exactly one of the three areas is active after a call to `Open`.
    Ref<Node> m_DungeonRewardArea;
    Ref<Node> m_ArenaRewardArea;
    Ref<Node> m_ColosseumRewardArea;
    Ref<Label> m_ArenaPointAddLabel;
    Ref<SpriteAnimator> m_LevelUpEffect;
    Ref<Node> m_LevelUpEffectBack;
    Ref<Label> m_LevelUpLabel;
    Ref<Panel> m_LevelUpPanel;
    // Shared by the colosseum's rank and the clan war's stars.
    Ref<Label> m_MyRankLabel;
    // Carries the rating from `Open` to `OnAnimationComplete`.
    int nStarRate = 0;
};
