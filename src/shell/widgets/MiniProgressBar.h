#pragma once

#include "engine/scene/Component.h"

class Sprite;

enum class eProgressBarColor { Red = 0, Green = 1, Blue = 2 };

/// The thin bar of a battle unit, which flashes when it changes.
class MiniProgressBar : public Component {
public:
    void SetPercent(float percent, bool touch);
    void SetColor(eProgressBarColor color);
    void TouchProgress();

    void Bind(Binder& layout) override;

    Ref<Sprite> m_ProgressSprite;
    /// From 0 to 100.
    float m_fProgress = 0;

private:
    void Awake() override;
    void Update() override;

    Routine Flash();

    /// A solid, duller copy under the translucent bar, which keeps it readable between flashes.
    Ref<Sprite> m_Underlay;
};
