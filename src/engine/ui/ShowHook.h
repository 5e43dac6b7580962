#pragma once

#include "engine/scene/Component.h"

/// Acts whenever its node is shown, on behalf of a component that hears nothing while it is disabled.
class ShowHook : public Component {
public:
    explicit ShowHook(Action action) : m_hAction(std::move(action)) {}

private:
    void OnEnable() override { m_hAction(); }

    Action m_hAction;
};
