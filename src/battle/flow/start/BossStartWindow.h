#pragma once

#include "battle/flow/start/BaseStartGameWindow.h"

struct CBossWarInfoInfoResultData;
struct CStartBossWarInfoResultData;

/// The start window of the boss war.
class BossStartWindow : public BaseStartGameWindow {
public:
    using OnWindow = std::function<void(BossStartWindow&)>;

    /// Loads the war; `onInit` runs just before the window shows. If it cannot be loaded, `onClose` runs instead.
    void ShowBossStartWindow(Action onInit, OnWindow onClose);
    void ShowBaseWindow(int id) override;
    void OnCloseWindow() override;

    void OnStartBossWar();
    void OnStartBossWarWithJump();
    void OnReceiveBossReward();
    void OnRevival();
    void OnTopRank();
    void OnBossShop();
    void OnShowBossHelp();

    void Bind(Binder& layout) override;

    /// The plain start, and the same beside the jump.
    Ref<Node> m_StartButtonSet1;
    Ref<Node> m_StartButtonSet2;

private:
    void GetBossWarInfoInfo(const std::string& mode, Action onLoaded);
    void RefreshBossArena();
    void ShowProgress();
    void ShowButtons();
    void ShowBoss();
    bool CanStart();
    void StartBossInfo(const std::string& type);
    void BeginBattle(const CStartBossWarInfoResultData& start);

    Ref<Label> m_ProgressLabel;
    Ref<Label> m_BossPointLabel;
    Ref<Label> m_DamageLabel;
    Ref<Label> m_RankLabel;
    Ref<Label> m_RevivalLabel;
    Ref<Label> m_ConditionLabel;
    Ref<Node> m_RewardButton;
    Ref<Node> m_StartButton;
    Ref<Node> m_BosswarIcon_Hades;
    Ref<Node> m_BosswarIcon_Poseidon;
    OnWindow m_hCloseDelegate;
    Shared<CBossWarInfoInfoResultData> m_hBossWarInfo;
};
