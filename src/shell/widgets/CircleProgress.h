#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// A ring that fills clockwise.
class CircleProgress : public Component {
public:
    /// From 0 to 1.
    void SetProgress(float progress);

    void Bind(Binder& layout) override;

    Ref<Sprite> m_CircleTexture;
};
