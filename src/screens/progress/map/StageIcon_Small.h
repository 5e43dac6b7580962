#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
class StarRateObject;

/// The button of one stage, in the colour of the grade on which it was cleared.
class StageIcon_Small : public Component {
public:
    void SetDungeonID(int nDungeonID);
    void OnOpenDungeon();
    Color GetBaseColor() const { return m_BaseColor; }

    void Bind(Binder& layout) override;

private:
    Ref<StarRateObject> m_StarRate;
    Ref<Sprite> m_Background;
    Ref<Label> m_NumberLabel;
    Ref<Node> m_Lock;
    Color m_BaseColor;
    int m_DungeonID = 0;
};
