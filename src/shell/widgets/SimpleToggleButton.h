#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// A switch between off and on. One with an `m_ThreeState` look goes round: off, on, third, off.
class SimpleToggleButton : public Component {
public:
    using OnChange = std::function<void(bool on)>;

    void SetToggleState(bool on, OnChange onChange, bool threeState = false);
    void OnToggle();

    void Bind(Binder& layout) override;

    bool m_bState = false;
    /// The third state also counts as on.
    bool m_bThreeState = false;

private:
    void UpdateButtonState();

    Ref<Node> m_OnArea;
    Ref<Node> m_OffArea;
    Ref<Node> m_ThreeState;
    OnChange m_hDelgate;
};
