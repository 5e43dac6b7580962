#pragma once

#include <vector>

#include "shell/widgets/ScrollList.h"

class DungeonAreaDetailView;
class StageIcon;

/// The map's road through the areas. It parts below the chosen area to make room for that area's panel.
class StageList : public ScrollList {
public:
    /// Redraws every area, and opens the one that the player was last in, or else the furthest.
    void Init();
    /// With `closable`, choosing the open area closes it.
    void OnSelectDungeon(StageIcon& icon, bool closable);
    void SelectDungeonArea(int area);
    Ref<StageIcon> GetStageIcon(int area) const;

    void Bind(Binder& layout) override;

    std::vector<Ref<StageIcon>> m_StageIconList;
    Ref<DungeonAreaDetailView> m_StageRewardView;

private:
    void CreateIcons();
    /// 0 closes them all.
    void OpenArea(int area);

    Ref<Node> m_IconArea;
    int m_nOpenStage = 0;
};
