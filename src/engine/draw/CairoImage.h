/*
 * Lets Cairo work directly on an image's own memory, without a copy, so whatever is painted lands
 * in its pixels.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "engine/draw/Image.h"

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A Cairo surface over the pixels of `image`, which must outlive it.
inline CairoSurface SurfaceOver(Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(image.pixels.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, image.Pitch()),
            cairo_surface_destroy};
}

inline CairoContext ContextOver(Image& image) {
    // The surface handle is gone after this statement, but the context keeps its own reference to
    // the surface.
    return {cairo_create(SurfaceOver(image).get()), cairo_destroy};
}
