#pragma once

#include "engine/scene/Component.h"

class Sprite;
struct CDungeonData;

/// The three stars below a stage's button.
class StarRateObject : public Component {
public:
    /// None is earned; those of the stage that comes next are brighter.
    void Init(bool next);
    void SetDungeonInfo(const CDungeonData& record);

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_EmptyStar;
    /// Drawn from the left as far as they are earned.
    Ref<Sprite> m_FullStar;
};
