#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Label;
class Panel;
class Sprite;
class StageIcon;
class StageIcon_Small;
class StageProgress;
class Tween;

/// The panel that fades in below the chosen area: its boss, the trail of its six stages and its reward boxes.
class DungeonAreaDetailView : public Component {
public:
    void ShowPanel(StageIcon& icon);
    void HidePanel();
    void RefreshData();
    /// Redraws the panel, and the area above it, once a reward box has been opened.
    void OnBoxClaimed();
    int GetStageNumber() const { return m_nStageNumber; }

    void Bind(Binder& layout) override;

    /// The five stages before the boss.
    std::vector<Ref<StageIcon_Small>> m_StageList;
    Ref<StageIcon_Small> m_BossStageIcon;
    Ref<StageProgress> m_StageProgress;

private:
    void ShowBoss();
    void ShowStages();
    void HideStageIcons();
    void Fade(float alpha, float line);
    void Update() override;

    Ref<Panel> m_Panel;
    Ref<Sprite> m_Trail;
    Ref<Sprite> m_BossImage;
    Ref<Sprite> m_BossStageFace;
    Ref<Label> m_MentLabel;
    Ref<Label> m_BossName;
    Ref<Node> m_CurrentDungeonEffect;
    Ref<Tween> m_BossEffect;
    Ref<Sprite> m_BossStageLine;
    Ref<Node> m_ScenarioButton;

    Ref<StageIcon> m_MainStageIcon;
    int m_nStageNumber = 0;
    bool m_bShow = false;
    bool m_bMove = false;
};
