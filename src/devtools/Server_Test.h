#pragma once

#include "engine/scene/Component.h"

/// A developer's panel that posts each type of request with nothing filled in, logs the answer and applies nothing.
class Server_Test : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void Awake() override;

    Ref<Node> m_ButtonGrid;
};
