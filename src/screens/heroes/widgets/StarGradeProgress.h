#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A row of large stars, up to the highest grade that the configuration allows.
class StarGradeProgress : public Component {
public:
    void SetStar(int count);

    void Bind(Binder& layout) override;

    std::vector<Ref<Node>> m_StarList;
    /// Stands in for ten stars or more.
    Ref<Node> m_StarMax;
};
