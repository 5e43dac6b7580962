#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// A line that grows from one node to another. Its sprite has its pivot on the left.
class LineSprite : public Component {
public:
    void Draw(const Node& start, const Node& end, Color color);

private:
    Routine AnimateProcess(float length);
};
