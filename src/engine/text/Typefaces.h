#pragma once

#include <pango/pango.h>

#include "engine/text/Font.h"

/// The game's own fonts, kept apart from the desktop's so that text measures the same on every machine.
namespace Typefaces {

/// A new, empty layout that uses `font` at `size` layout units; the caller unrefs it.
PangoLayout* NewLayout(Font font, float size);

/// Whether a font is so light that it needs thickening to suit the art.
bool IsSlender(PangoFont* font);

}  // namespace Typefaces
