#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Image.h"

class Node;

/// Compares the game's bars and counters on the screen with what they stand for.
namespace RecordOnScreen {

/// Numbers that change while a bar slides or a counter counts, for `shot` to wait on.
std::vector<int> Motion();
/// Bars that are not drawn at their value over their range, and counters of the player that do not read as the
/// player's record. `capture` draws the screen as it stands.
std::vector<std::string> Disagreements(const std::function<Image()>& capture);
/// How much of the first bar at or beneath `node` can be seen filled.
std::optional<float> ShownFill(Node& node, const std::function<Image()>& capture);

}  // namespace RecordOnScreen
