#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/text/FormatArg.h"
#include "engine/core/Text.h"
#include "engine/core/Vec2.h"

class Node;
class SpriteAnimator;

/// Small helpers that every part of the game uses: reading and showing numbers, chance, and making objects.
namespace Util {

// Every server and table value is read through these three, which read alike on every device and on any thread (see
// Decimal::Parse). What is no number, or does not fit, gives the fallback. Unset text with the fallback -1 is logged.
int ToInt(const Text& text, int fallback);
int64_t ToLong(const Text& text, int64_t fallback);
float ToFloat(const Text& text, float fallback);

/// Seven significant digits, in the form that ToFloat reads.
std::string ToFloatText(float value);
/// To one decimal; a half goes to the even neighbour.
float RoundOne(float value);

/// As FillFormat, except that a bad format is reported and comes back unchanged.
std::string Format(const Text& format, const FormatArgs& values, NumberMarks marks = CurrentNumberMarks());

template <typename... Values>
std::string Format(const Text& format, const Values&... values) {
    return Format(format, FormatArgs{FormatArg(values)...});
}

/// "1,234,567".
std::string ToNumber(int64_t value);
/// "99999", "150K", "1.2M", "2.55G": cut off, not rounded, and in the units of the player's language. What is no
/// integer counts as the fallback.
std::string ToUnit(const FormatArg& value, int fallback = -1);
/// "1999g", "2.75Kg".
std::string ToWeight(const FormatArg& value, int fallback = -1);
/// `value` with its thousands grouped, in the unit that the string `unitFormatId` writes, such as "1,234,567P".
std::string ToCount(int64_t value, const Text& unitFormatId);

/// `formatId` names a string with places for hours, minutes and seconds; "AUTO" picks the shortest that will do.
std::string ToTimeFormat(int64_t seconds, const Text& formatId);
/// Hours, and minutes as well unless the hours are whole.
std::string ToHourFormat(int seconds);

/// From `start` up to but not including `end`.
int GetRandomInt(int start, int end);
/// `chance` is a fraction from 0 to 1.
bool IsRandomPercent(float chance);

/// Keeps only what may stand in a name: letters and digits of any script, and the underscore.
std::string RemoveSpecialCharacter(const Text& text);
/// The name of the first member of a record written as "{ name = value }".
std::string GETNAME(const Text& record);

/// Whether StartupLog prints; the scene root decides.
inline bool m_ShowStartUpLog = false;
inline int nStartUpIdx = 0;
void StartupLog(const Text& message);

/// Makes the objects of a layout, such as "Effect/EnchantEffect", under `parent`.
Node& CreatePrefab(std::string_view path, Node& parent, Vec2 position = {}, Vec2 scale = {1, 1}, bool show = true);
/// `node` may be null.
void SetLayerRecursively(Node* node, int layer);
/// The size at which the current frame is drawn, in the layout units of its parent.
Vec2 GetSpriteSize(const SpriteAnimator& sprite);

}  // namespace Util
