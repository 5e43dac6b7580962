#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/draw/Image.h"

class Sprite;

/// Reads a bar's fill off the screen as a player would: how far along its track it shows.
namespace Fills {

struct Reading {
    /// From 0, nothing of the fill in sight, to 1, the fill reaches the track's far end.
    float share = 0;
    /// The length of the track that can be seen, in layout units.
    float length = 0;
};

/// One reading for each fill; nothing for one that is not showing, is turned or radial, or is cut off by a panel.
///
/// Where something is drawn over a track, the screen is drawn again without the fills and with them full, and the
/// share is read where the fill can be seen. `capture` draws the screen as it stands.
std::vector<std::optional<Reading>> Read(const std::vector<Sprite*>& fills, const std::function<Image()>& capture);

}  // namespace Fills
