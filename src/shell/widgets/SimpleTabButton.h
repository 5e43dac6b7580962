#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Widget;

/// A tab with one look while it is chosen and another while it is not.
class SimpleTabButton : public Component {
public:
    void SetEnable(bool chosen);

    void Bind(Binder& layout) override;

private:
    Ref<Node> m_EnableArea;
    Ref<Node> m_DisableArea;
    std::vector<Ref<Widget>> m_ColorObject;
};
