#pragma once

#include <vector>

#include "engine/scene/Component.h"

class DungeonAreaDetailView;
class Label;
class Sprite;
class StageRewardBox;

/// An area's bar of stars, with a reward box at every sixth.
class StageProgress : public Component {
public:
    /// The stage is the area's boss stage.
    void Init(int nDungeonID, int nDungeonAreaID, DungeonAreaDetailView& hParent);
    void SetProgress(int nProgress);
    void OnTryBossDungeon();

    void Bind(Binder& layout) override;

    std::vector<Ref<StageRewardBox>> m_RewardBoxList;

private:
    Ref<Sprite> m_ProgressBar;
    Ref<Label> m_ProgressLabel;
    /// The first marks the start of the bar.
    std::vector<Ref<Sprite>> m_DotList;
    std::vector<Ref<Sprite>> m_StarList;
    Ref<DungeonAreaDetailView> m_hParent;
    int m_nDungeonID = 0;
    int m_nDungeonArea = 0;
};
