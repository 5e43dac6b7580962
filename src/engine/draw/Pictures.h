#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/Picture.h"

/// The pictures that the content build made (see docs/art.md), by name.
namespace Pictures {

/// Empty when there is no such picture.
PicturePtr Find(std::string_view name);
bool Has(std::string_view name);
/// Sorted.
std::vector<std::string> Names();

/// Makes a picture known under its name, in place of any other.
void Add(const PicturePtr& picture);

/// A picture from a download; empty when the bytes are not a PNG of a bearable size.
PicturePtr FromPng(std::string_view bytes);

}  // namespace Pictures
