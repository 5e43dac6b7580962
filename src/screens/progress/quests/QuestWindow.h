#pragma once

#include "shell/window/CWindow.h"

class AchieveQuestList;
class Label;
class QuestList;
class SimpleProgressBar;
class SimpleTabButton;
class Sprite;
class TweenColor;

/// The daily quests and the achievements, and the cube that both fill.
class QuestWindow : public CWindow {
public:
    using OnClose = std::function<void(QuestWindow&)>;

    void ShowQuestWindow(OnClose hDelegate);
    void OnShowDailyQuest() { ShowTab(true); }
    void OnShowAchieveQest() { ShowTab(false); }
    /// Opens a full cube; the server decides whether it is full.
    void OnRecvQuestCube();
    void UpdateCubeProgress();
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    Ref<QuestList> m_QuestList;
    Ref<AchieveQuestList> m_AchieveQuestList;
    Ref<SimpleTabButton> m_QuestButton;
    Ref<SimpleTabButton> m_AchieveButton;
    Ref<Sprite> m_CubeButtonSprite;

private:
    void InitList();
    void ShowTab(bool daily);

    OnClose m_hDelegate;
    Ref<SimpleProgressBar> m_ProgressBar;
    Ref<Label> m_ScrollCountLabel;
    Ref<Label> m_RewardItemLabel;
    Ref<Sprite> m_CubeSprite;
    Ref<Node> m_CubeButtonEffect;
    Ref<TweenColor> m_CubeButtonTween;
};
