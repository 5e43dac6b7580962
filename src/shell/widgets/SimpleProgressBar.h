#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// A bar that slides to a value out of a maximum. The first value is shown at once.
class SimpleProgressBar : public Component {
public:
    void SetRange(float max) { m_fMaxValue = max; }
    void SetValue(float value, bool direct = false);

    void Bind(Binder& layout) override;

    Ref<Sprite> m_FrontBar;

private:
    void OnEnable() override;

    float ShareOf(float value) const;
    Routine Slide();

    float m_fMaxValue = 100;
    /// Negative until the first value.
    float m_fValue = -1;
    float m_fOldValue = -1;
    bool m_bDirect = false;
};
