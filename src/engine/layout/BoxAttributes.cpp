// The attributes and tags that place things.

#include "engine/layout/BoxAttributes.h"

#include "engine/draw/Screen.h"
#include "engine/layout/LayoutElement.h"

namespace {

using Extent = BoxRules::Extent;
using Flow = BoxRules::Flow;
using Justify = BoxRules::Justify;

// Without the attribute the extent stays at its default. "50%" gives a fraction of 0.5, "120" a
// fixed 120, and "fill" a weight of 1.
Extent ReadExtent(LayoutElement& element, std::string_view name, float screenExtent) {
    const SourceAttribute* attribute = element.Take(name);
    if (!attribute) return {};

    std::string_view text = attribute->value;
    if (text == "auto") return {Extent::Kind::Auto};
    if (text == "fill") return {Extent::Kind::Fill, 1};
    // The screen's size is taken at the moment of reading; a later change shows only after another
    // read.
    if (text == "screen") return {Extent::Kind::Fixed, screenExtent};

    const bool isPercentage = text.ends_with('%');
    if (isPercentage) text.remove_suffix(1);
    float number = 0;
    if (!LayoutValue::Parse(text, number) || number < 0) LayoutElement::Refuse(*attribute);
    return isPercentage ? Extent{Extent::Kind::Fraction, number / 100} : Extent{Extent::Kind::Fixed, number};
}

BoxRules::Edges ReadEdges(LayoutElement& element, std::string_view name) {
    const SourceAttribute* attribute = element.Take(name);
    if (!attribute) return {};

    const auto words = SplitWords(attribute->value);
    float sides[4] = {};
    bool isValid = words.size() == 1 || words.size() == 2 || words.size() == 4;
    // The words are spread by the remainder, so "8 4" gives 8, 4, 8, 4. Three words are refused
    // because they do not repeat evenly over four sides. Testing isValid first also keeps an empty
    // text from dividing by zero.
    for (size_t i = 0; isValid && i < 4; ++i) isValid = LayoutValue::Parse(words[i % words.size()], sides[i]);
    if (!isValid) LayoutElement::Refuse(*attribute);
    return {sides[0], sides[1], sides[2], sides[3]};
}

// Relies on the parent's flow, so the parent's tag must have set it before this is asked. Without
// a parent the answer is false, and callers then choose the height.
bool IsInRow(const LayoutElement& element) {
    return element.Parent() && element.Parent()->Box().Rules().flow == Flow::Row;
}

// Shared by row, column and grid, which differ in their flow and default justify. Without an align
// attribute the rules keep the value they hold.
BoxRules& ReadFlow(LayoutElement& element, Flow flow, Justify justify) {
    BoxRules& rules = element.Box().Rules();
    rules.flow = flow;
    rules.align = ReadBoxPoint(element, "align").value_or(rules.align);
    rules.justify = element.Choose(
        "justify", justify,
        {{"start", Justify::Start}, {"center", Justify::Center}, {"end", Justify::End}, {"between", Justify::Between}});
    element.Read("gap", rules.gap);
    element.Read("reflow", rules.reflow);
    return rules;
}

const LayoutTag kNode("node", [](LayoutElement&) {});
const LayoutTag kRow("row", [](LayoutElement& element) { ReadFlow(element, Flow::Row, Justify::Center); });
const LayoutTag kColumn("column", [](LayoutElement& element) { ReadFlow(element, Flow::Column, Justify::Start); });

const LayoutTag kGrid("grid", [](LayoutElement& element) {
    BoxRules& rules = ReadFlow(element, Flow::Grid, Justify::Start);
    // There is at least one column: 0 or -3 becomes 1.
    rules.columns = std::max(element.Get("columns", 1), 1);
    if (Vec2 cell; element.Read("cell", cell)) rules.cell = cell;
});

// Fills along the parent's direction unless an extent is already set there, and drops the one
// across. In a row, a width of 20 stays and any height is cleared.
const LayoutTag kSpace("space", [](LayoutElement& element) {
    BoxRules& rules = element.Box().Rules();
    Extent& along = IsInRow(element) ? rules.width : rules.height;
    if (along.kind == Extent::Kind::Unset) along = {Extent::Kind::Fill, 1};
    (IsInRow(element) ? rules.height : rules.width) = {};
});

}  // namespace

// Points are fractions of a box with y upwards, so "top-left" is (0, 1). The empty result lets
// callers tell an absent attribute from "center".
std::optional<Vec2> ReadBoxPoint(LayoutElement& element, std::string_view name) {
    if (!element.Has(name)) return std::nullopt;
    return element.Choose<Vec2>(name, {0.5f, 0.5f},
                                {{"center", {0.5f, 0.5f}},
                                 {"top", {0.5f, 1}},
                                 {"bottom", {0.5f, 0}},
                                 {"left", {0, 0.5f}},
                                 {"right", {1, 0.5f}},
                                 {"top-left", {0, 1}},
                                 {"top-right", {1, 1}},
                                 {"bottom-left", {0, 0}},
                                 {"bottom-right", {1, 0}}});
}

BoxRules ReadBoxRules(LayoutElement& element) {
    BoxRules rules;
    rules.width = ReadExtent(element, "width", Screen::Size().x);
    rules.height = ReadExtent(element, "height", Screen::Size().y);
    // Comes after width and height in order to override one of them: in a row, a grow of 2
    // replaces the width with a fill of weight 2. Zero or less is ignored.
    if (float weight = 0; element.Read("grow", weight) && weight > 0) {
        (IsInRow(element) ? rules.width : rules.height) = {Extent::Kind::Fill, weight};
    }
    element.Read("min-width", rules.minSize.x);
    element.Read("min-height", rules.minSize.y);
    element.Read("max-width", rules.maxWidth);
    rules.padding = ReadEdges(element, "padding");
    rules.margin = ReadEdges(element, "margin");
    rules.anchor = ReadBoxPoint(element, "anchor");
    rules.pivot = ReadBoxPoint(element, "pivot").value_or(rules.pivot);
    // One coordinate is enough: an x of 10 alone gives (10, 0). With neither, the default offset
    // stays.
    if (element.Has("x") || element.Has("y")) rules.offset = Vec2(element.Get("x", 0.0f), element.Get("y", 0.0f));
    return rules;
}
