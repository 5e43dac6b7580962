#pragma once

#include "engine/scene/Component.h"

/// One star of a result, which pops into its hollow.
class AnimatedStar : public Component {
public:
    void EnableStar(bool on) { m_StarSprite->SetActive(on); }

    void Bind(Binder& layout) override;

private:
    Ref<Node> m_StarSprite;
};
