#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The chest that an arena victory has won, on the victory screen.
class ArenaRewardBox_Result : public Component {
public:
    /// A grade below 1 stands for no chest.
    void SetRewardBox(int grade, int league);
    void SetEmpty() { SetRewardBox(0, 0); }

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_BoxSprite;
    Ref<Sprite> m_EmptySprite;
    Ref<Label> m_BoxTitleLabel;
    Ref<Label> m_BoxDescLabel;
};
