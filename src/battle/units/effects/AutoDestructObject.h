#pragma once

#include "engine/scene/Component.h"

/// Removes or hides its node a while after it is shown.
class AutoDestructObject : public Component {
public:
    void Bind(Binder& layout) override;

    float m_Delay = 5;
    bool m_bOnlyDeactive = false;
    bool m_bDestroyOnDiable = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine DelayedDestroyItem();
    void Remove();

    /// Stays set if the node is hidden before its time is up.
    bool m_bStart = false;
};
