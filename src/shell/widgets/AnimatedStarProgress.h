#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AnimatedStar;

/// The stars of a result, which appear one after another.
class AnimatedStarProgress : public Component {
public:
    void SetStar(int stars);
    void ResetStar();

    void Bind(Binder& layout) override;

private:
    Routine ShowStars(int stars);

    std::vector<Ref<AnimatedStar>> m_StarList;
};
