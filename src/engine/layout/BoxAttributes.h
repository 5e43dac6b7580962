#pragma once

#include <optional>
#include <string_view>

#include "engine/layout/LayoutBox.h"

class LayoutElement;

/// Reads the attributes with which any element states its size and place.
BoxRules ReadBoxRules(LayoutElement& element);

/// A point of a box by its name, such as "top-left".
std::optional<Vec2> ReadBoxPoint(LayoutElement& element, std::string_view name);
