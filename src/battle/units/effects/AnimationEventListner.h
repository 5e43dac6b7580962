#pragma once

#include "engine/scene/Component.h"

/// Lets a layout's timeline remove the effect that it plays on.
class AnimationEventListner : public Component {
public:
    void OnDestoryEvent() { GetNode().Destroy(); }
    void OnDestroyEventForParent() { GetNode().Parent()->Destroy(); }

    void Bind(Binder& layout) override;
};
