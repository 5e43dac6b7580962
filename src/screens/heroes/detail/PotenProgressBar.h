#pragma once

#include "engine/scene/Component.h"

class CircleProgress;
class Label;

/// A still gauge of a potential, with the part of it that was added later.
class PotenProgressBar : public Component {
public:
    void SetProgress(int potential, int extra);

    void Bind(Binder& layout) override;

private:
    Ref<CircleProgress> m_WhiteBar;
    Ref<CircleProgress> m_GreenBar;
    Ref<Label> m_PotenLabel;
    Ref<Label> m_ExtraLabel;
};
