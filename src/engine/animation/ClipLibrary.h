#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/draw/Picture.h"

/// The pictures and clips of one figure, as the content build made them (see docs/figures.md).
struct ClipLibrary {
    /// One picture of the sheet, and its place about its joint.
    struct Cutout {
        Rect uv;
        Rect bounds;
    };

    /// Read once and then shared; empty, with an error logged, when the library is absent or malformed.
    static std::shared_ptr<const ClipLibrary> Load(const std::string& path);
    static bool Exists(const std::string& path);
    /// Sorted.
    static std::vector<std::string> Paths();
    /// Empty when the text is malformed.
    static std::shared_ptr<const ClipLibrary> Parse(const std::string& text);

    /// Null when there is no such clip.
    const Clip* Find(std::string_view name) const;

    PicturePtr sheet;
    /// From drawn units to layout units; x is negative for a figure that faces left.
    Vec2 scale;
    std::vector<Cutout> cutouts;
    /// Never empty.
    std::vector<Clip> clips;
};

using ClipLibraryPtr = std::shared_ptr<const ClipLibrary>;
