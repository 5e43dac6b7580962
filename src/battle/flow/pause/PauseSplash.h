#pragma once

#include "engine/scene/Component.h"

/// Covers a game that stopped while the app was in the background, until the player taps.
class PauseSplash : public Component {
public:
    /// The caller then stops game time.
    void ShowSplash();
    void OnReleasePause();

    void Bind(Binder& layout) override;

private:
    void Update() override;

    Routine ShowDelayed();
    Routine HideDelayed();

    Ref<Node> m_Window;
    float m_fOldTimeScale = 1;
};
