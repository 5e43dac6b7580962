#pragma once

#include "engine/draw/Layered.h"

/// Makes its node and all beneath it take one place in the layer, so that sort orders set inside it count only there.
///
/// Every window is one: its effects cannot poke through a window in front. What is moved to another layer leaves the
/// group.
class SortGroup : public Layered {
public:
    bool GroupsSorting() const override { return true; }
};
