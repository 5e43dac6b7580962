#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Sprite;

/// A ring of five parts that counts to fifteen in three laps: white, green and red.
class CirclePartProgress : public Component {
public:
    void SetProgress(int progress);

    void Bind(Binder& layout) override;

private:
    std::vector<Ref<Sprite>> m_CirclePart;
    /// Lies under the later laps, to show that the first is complete.
    Ref<Node> m_WhitePart;
};
