#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Sprite;

/// Up to ten dots joined by bars, lit as far as the step that has been reached.
class DotProgress : public Component {
public:
    void Init(int size);
    void SetSize(int size);
    /// Counted from 1. The bar that leads to the step blinks first.
    void SetProgress(int progress);
    int GetProgress() const { return m_nProgress; }

    void Bind(Binder& layout) override;

private:
    Routine Advance(int progress);

    std::vector<Ref<Sprite>> m_CircleList;
    std::vector<Ref<Sprite>> m_BarList;
    int m_nMaxSize = 10;
    int m_nProgress = 1;
};
