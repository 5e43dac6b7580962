#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// The picture on one square of the robot board.
class RobotGameCell : public Component {
public:
    /// Level 0 shows nothing.
    void SetSprite(int level);
    void ShowMergeEffect();
    void SetDefaultPosition() { m_DefaultPosition = GetNode().Position(); }
    Vec2 GetDefaultPosition() const { return m_DefaultPosition; }

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_Robot;
    Vec2 m_DefaultPosition;
};
