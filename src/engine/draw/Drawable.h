#pragma once

#include "engine/draw/Layered.h"

class Canvas;

/// A component that shows something.
class Drawable : public Layered {
public:
    /// Adds quads in the node's own coordinates. Many frames go undrawn, so nothing may depend on this being called.
    virtual void Draw(Canvas& canvas) const = 0;
};
