#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A difficulty grade with its emblem and, where the layout has room, its price in carrots.
class StageLevelLabel : public Component {
public:
    /// A grade above the limit shows red.
    void SetLevel(int grade, int limit);
    int GetLevel() const { return m_nLevel; }

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_Icon;
    Ref<Label> m_Label;
    Ref<Label> m_CarrotCountLabel;
    Ref<Node> m_Lock;
    int m_nLevel = 0;
};
