#pragma once

#include "battle/flow/start/BaseStartGameWindow.h"
#include "data/enums/eContinuePlaySettingWindow.h"

class StageLevelLabel;
class StagePreview;

/// The start window of a story stage: its difficulty, its rewards and the deck.
class StageDetailWindow : public BaseStartGameWindow {
public:
    /// During an automatic run it also counts down to the next battle.
    void ShowStageDetailWindow(int nDungeonID);
    void ShowBaseWindow(int id) override { ShowStageDetailWindow(id); }
    void OnCloseWindow() override;

    /// The hardest grade on which the stage may be played.
    static int GetDungeonLevel(int nDungeonCode);
    void OnSelectStageLevel();
    void SetStageLevel(int nLevel);
    void OnPlayDungeon();
    void OnContinuePlaySetting();

    void Bind(Binder& layout) override;

    Ref<StageLevelLabel> m_StageLevelBtn;
    Ref<Node> m_StartBtn;

private:
    void UpdateStageData();
    void OnLevelPicked(int grade);
    void ResumeAutomaticRun();
    void ShowContinuePlay(eContinuePlaySettingWindow type);
    void OnContinuePlayClosed(bool countedDown);
    bool IsEmptySlot() const;
    void StartDungeon(int nLevel, const std::string& strHeroList);

    Ref<StagePreview> m_Preview;
    Ref<Label> m_CoinReward;
    Ref<Label> m_ExpReward;
    /// The hardest grade on offer, and the chosen one.
    int m_nDungeonAreaLevel = 0;
    int m_nCurrentAreaLevel = 0;
};
