#pragma once

#include <vector>

#include "data/enums/eGameType.h"
#include "engine/scene/Component.h"

class Sprite;
class StageRewardBox;

/// A special dungeon's bar, with a box for each of the five levels of the present round.
class RewardProgress : public Component {
public:
    void Init(eGameType hDungeonType) { m_hDungeonType = hDungeonType; }
    /// How many of the five have been won.
    void SetProgress(int nProgress);

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_ProgressBar;
    std::vector<Ref<Sprite>> m_DotList;
    std::vector<Ref<StageRewardBox>> m_RewardBoxList;
    eGameType m_hDungeonType = eGameType::None;
};
