#pragma once

#include <cstdint>

#include "battle/flow/start/BaseStartGameWindow.h"
#include "shell/window/WindowSlot.h"

class ColosseumListWindow;
struct CColosseumDataInfoResultData;
struct CStartColosseumInfoResultData;

/// The start window of the colosseum, or of the minor league if its layout says so.
class ColosseumStartWindow : public BaseStartGameWindow {
public:
    using OnClose = std::function<void(ColosseumStartWindow&)>;

    /// With `continuePlay` the opponents are offered at once.
    void ShowColsseumStartWindow(OnClose onClose, bool continuePlay);
    void ShowBaseWindow(int id) override;
    void OnCloseWindow() override;

    void OnShowColosseumListWindow();
    void OnStartColosseumWar(int64_t targetSid);
    void OnRecvReward() { LoadColosseumInfo("REWARD"); }
    /// `onReply` runs after a refusal too.
    void OnRecvRewardMaxRank(Action onReply) { LoadColosseumInfo("REWARD_MAXRANK", std::move(onReply)); }
    void OnAddFightCnt();
    void ShowTopRankWindow();
    void OnColosseumShop();
    void OnColosseumHelp();
    void OnMinorLeagueHelp();

    void Bind(Binder& layout) override;

    /// The point shop writes the new balance here.
    Ref<Label> m_PointLabel;
    int m_nCurrentRank = 1'000'000;
    /// The best-rank reward has been paid down to this rank.
    int m_nMaxRank = 1'000'000;

private:
    void LoadColosseumInfo(const std::string& act, Action onReply = {});
    void ShowStanding(const CColosseumDataInfoResultData& reply, const std::string& act);
    void RefreshColosseumInfo();
    void StartColosseumInfo(int64_t targetSid);
    void BeginBattle(const CStartColosseumInfoResultData& start, int64_t targetSid);

    WindowSlot<ColosseumListWindow> m_ColosseumListWindow{"ColosseumListWindow"};
    Ref<Node> m_StartBtn;
    Ref<Node> m_RewardBtn;
    Ref<Label> m_CountLabel;
    Ref<Label> m_RankLabel;
    OnClose m_hDelegate;
    eGameType m_hColosseumType = eGameType::ColosseumPVP;
    bool m_bContinueMode = false;
    int m_nFightsBought = 0;
};
