#pragma once

#include <memory>

#include "engine/draw/Image.h"

/// Something that can be turned into pixels, which the renderer asks for only when it first draws it.
///
/// A texture never changes and is always held by a shared pointer; the renderer's copy goes when it does.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;

    /// `density` is the number of pixels to a layout unit that would look sharp; a fixed picture ignores it.
    virtual Image Rasterise(float density) const = 0;
};
