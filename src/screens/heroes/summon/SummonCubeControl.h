#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The summon cube: a bar that every summon fills, and then the button that opens it.
class SummonCubeControl : public Component {
public:
    void SetCubeData();
    bool IsCubeComplete() const;

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_DotStart;
    Ref<Sprite> m_ProgressLine;
    Ref<Sprite> m_CubeSprite;
    Ref<Label> m_CubeNameLabel;
    Ref<Label> m_CubeNameLabel_Complete;
    Ref<Label> m_CubeCountLabel;
    Ref<Node> m_ProgressArea;
    Ref<Node> m_CompleteArea;
};
