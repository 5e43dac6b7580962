#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// A bar that slides to a value out of a maximum. The first value is shown at once.
class SimpleProgressBar : public Component {
public:
    void SetRange(float max) { m_fMaxValue = max; }
    void SetValue(float value, bool direct = false);
    /// The share of the bar that the value fills, once it has slid there.
    float Share() const { return ShareOf(m_fValue); }
    bool IsSliding() const { return m_fOldValue != m_fValue; }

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
