/*
 * Turns the state of the running scene into text: a listing, faults, overlapping texts and shrunk
 * labels. Those reports each build a new DrawOrder and walk its entries from back to front, so an
 * entry's index tells what lies over it. Windows instead climbs down the scene tree from the
 * world. InkOf and IsHiddenBetween work on indices into one entries vector, which must stay the
 * same between the calls. Path gives faults the name of the node they concern.
 */
#include "tests/driver/ScreenReport.h"

#include <fmt/ranges.h>

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/input/TouchArea.h"
#include "engine/layout/LayoutBox.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Hiding.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/driver/Sighting.h"

namespace {

// The least share of a button that must be on the screen; touch areas may be larger than their art.
constexpr float kLeastShareOnScreen = 0.75f;
constexpr float kLeastEasyFontSize = 11;
// Letters that meet by this much, in layout units both ways, are one text drawn over another; less is a pixel or two
// of antialiasing where two texts are set close.
constexpr float kLeastOverlap = 2.5f;
// A text fainter than this is not read.
constexpr float kFaintestText = 0.05f;

// Tests for emptiness first, since two negative sides would multiply to a positive area.
float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

/// A string that the table lacks shows as "#ITS_ID".
bool ShowsStringId(std::string_view text) {
    for (size_t mark = text.find('#'); mark != text.npos; mark = text.find('#', mark + 1)) {
        // Wants at least one capital and then an underscore: "#SHOP_TITLE" matches, while "#1" and
        // "#FF00" do not. After a miss the search goes on from the next mark, so "##SHOP_TITLE"
        // matches at its second.
        const size_t end = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", mark + 1);
        if (end != text.npos && end > mark + 1 && text[end] == '_') return true;
    }
    return false;
}

// Gives only the first fault that applies; an empty result means none.
std::string LabelFault(const Label& label) {
    const std::string text = label.PlainText();
    if (text.empty()) return {};
    if (ShowsStringId(text)) return fmt::format("\"{}\" lacks a string", text);
    if (text.find("{0") != text.npos) return fmt::format("\"{}\" was not filled in", text);
    if (label.HasMissingGlyphs()) return fmt::format("\"{}\" lacks a glyph", text);
    return label.Overflows() ? fmt::format("\"{}\" leaves its box", text) : "";
}

bool IsOffScreen(const TouchArea& area) {
    const std::optional<Sighting> sighting = Sighting::Of(area.GetNode());
    // A button in a clipping panel may be scrolled out of view, so its place is not judged.
    if (!sighting || sighting->isInClippingPanel) return false;
    // Measured against the smaller of button and screen: a button twice as large as the screen
    // that covers it all counts as wholly shown, not half. A button of 100 by 40 needs 3000 of its
    // 4000 square units on the screen; exactly that much passes.
    const float whole = std::min(Area(sighting->bounds), Area(Screen::Bounds()));
    return Area(sighting->bounds.Intersection(Screen::Bounds())) < whole * kLeastShareOnScreen;
}

std::string Fault(const Layered& item) {
    if (const auto* label = dynamic_cast<const Label*>(&item)) return LabelFault(*label);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&item); sprite && sprite->IsPictureMissing()) {
        return fmt::format("there is no picture '{}'", sprite->SpriteName());
    }
    const auto* area = dynamic_cast<const TouchArea*>(&item);
    return area && area->GetComponent<Button>() && IsOffScreen(*area) ? "the button is off the screen" : "";
}

}  // namespace

std::optional<ScreenReport::Ink> ScreenReport::InkOf(const DrawOrder::Entry& entry, size_t order) {
    const auto* label = dynamic_cast<const Label*>(entry.item);
    if (!label) return std::nullopt;
    // The two opacities multiply: a label at 0.2 under a tint of 0.2 comes to 0.04 and is skipped.
    const float opacity = label->Alpha() * entry.placement.tint.a;
    if (opacity < kFaintestText) return std::nullopt;
    const std::string text = label->PlainText();
    if (text.find_first_not_of(" \n") == text.npos) return std::nullopt;
    Rect box = label->TextBounds();
    // At least one line, so that a label that counts none does not divide by zero.
    const float lineHeight = box.Size().y / static_cast<float>(std::max(label->LineCount(), 1));
    // Two lines in a box 60 high are 30 each; at font size 20 that leaves 5 to cut from the top
    // and from the bottom. Without the floor of zero, a font taller than its line would make the
    // box grow.
    const float leading = std::max(0.0f, (lineHeight - label->ShownFontSize()) / 2);
    box.min.y += leading;
    box.max.y -= leading;
    // The leading is cut in the label's own units, so it has to come off before this transform.
    const Rect rect = entry.placement.toScreen.Apply(box).Intersection(entry.placement.clip);
    if (rect.IsEmpty()) return std::nullopt;
    return Ink{label, order, rect, opacity};
}

// Both ends are left out, and `from` must be less than `to`; passing the number of entries as `to`
// looks all the way to the front. One entry must hide the whole rect by itself: two that cover
// half each do not count.
bool ScreenReport::IsHiddenBetween(const std::vector<DrawOrder::Entry>& entries, size_t from, size_t to,
                                   const Rect& rect) {
    return std::any_of(entries.begin() + ToInt32(from) + 1, entries.begin() + ToInt32(to),
                       [&](const DrawOrder::Entry& entry) { return Hides(entry, rect); });
}

namespace {

using ScreenReport::Ink;
using ScreenReport::InkOf;
using ScreenReport::IsHiddenBetween;

/// Texts that show through each other. A text's outline and shadow belong to it, and a text on a badge or a button
/// is no fault: only two texts that both show and meet are.
std::vector<ScreenReport::Overlap> TextsOverTexts(const DrawOrder& order) {
    const auto& entries = order.Entries();
    std::vector<Ink> inks;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::optional<Ink> ink = InkOf(entries[i], i);
        // Inks are gathered in draw order, so a later ink has the higher `order`, as
        // IsHiddenBetween needs below.
        if (ink && !IsHiddenBetween(entries, i, entries.size(), ink->rect)) inks.push_back(*ink);
    }
    std::vector<ScreenReport::Overlap> faults;
    for (size_t i = 0; i < inks.size(); ++i) {
        for (size_t j = i + 1; j < inks.size(); ++j) {
            const Rect overlap = inks[i].rect.Intersection(inks[j].rect);
            // Both sides must exceed the limit: a strip 40 by 2 is let pass, a patch 3 by 3 is
            // not.
            if (overlap.IsEmpty() || overlap.Size().x <= kLeastOverlap || overlap.Size().y <= kLeastOverlap) continue;
            // A picture drawn between the two, such as a popup's background, covers the lower text
            // where they meet, so they do not show through each other.
            if (IsHiddenBetween(entries, inks[i].order, inks[j].order, overlap)) continue;
            const Rect& one = inks[i].rect;
            const Rect& other = inks[j].rect;
            // Places are kept as whole numbers, so that overlaps that differ by a fraction of a
            // unit can still compare equal.
            faults.push_back({fmt::format("{} \"{}\" and {} \"{}\": text over text",
                                          ScreenReport::Path(inks[i].label->GetNode()), inks[i].label->PlainText(),
                                          ScreenReport::Path(inks[j].label->GetNode()), inks[j].label->PlainText()),
                              {ToInt32(one.min.x), ToInt32(one.min.y), ToInt32(other.min.x), ToInt32(other.min.y)},
                              {inks[i].opacity, inks[j].opacity}});
        }
    }
    return faults;
}

void CollectWindows(const Node& node, std::vector<std::string_view>& windows) {
    // Leaves out the whole subtree, since nothing beneath an inactive node shows.
    if (!node.IsActiveSelf()) return;
    const Ref<LayoutBox> box = node.GetComponent<LayoutBox>();
    // A node counts as a window when its box is exactly the size of the screen; outer windows come
    // before those inside them.
    if (box && box->Size() == Screen::Size()) std::ranges::copy(AttributeWords(node, "class"), back_inserter(windows));
    for (const auto& child : node.Children()) CollectWindows(*child, windows);
}

/// Empty for what is not worth a line.
std::string ListingLine(const Layered& item, Vec2 position) {
    const Node& node = item.GetNode();
    std::vector<std::string_view> names = AttributeWords(node, "id");
    std::string what;
    if (const auto* label = dynamic_cast<const Label*>(&item); label && !label->GetText().empty()) {
        what = '"' + label->PlainText() + '"';
    } else if (dynamic_cast<const TouchArea*>(&item)) {
        std::ranges::copy(AttributeWords(node, "class"), back_inserter(names));
        what = fmt::format("[{}]", fmt::join(ActionsOf(node), " "));
    }
    if (what.empty()) return {};
    return fmt::format("  {:>4.0f},{:<4.0f} {} {}\n", position.x, position.y, what, fmt::join(names, " "));
}

}  // namespace

std::string ScreenReport::Listing() {
    std::string lines;
    const DrawOrder order;
    for (const auto& entry : order.Entries()) {
        const auto* area = dynamic_cast<const TouchArea*>(entry.item);
        // What was listed so far lies beneath this area, which takes the touches meant for it, so
        // the listing starts again with the area itself.
        if (area && Area(area->Bounds()) >= Area(Screen::Bounds())) lines.clear();
        const Vec2 position = entry.placement.toScreen.origin;
        // Goes by the item's origin alone: an item whose origin is clipped away is left out even
        // if part of it shows.
        if (entry.placement.clip.Contains(position)) lines += ListingLine(*entry.item, position);
    }
    return fmt::format("On screen: {}\n{}", Windows(), lines);
}

std::string ScreenReport::Windows() {
    std::vector<std::string_view> windows;
    CollectWindows(Scene::Instance().World(), windows);
    return fmt::format("{}", fmt::join(windows, ", "));
}

std::vector<std::string> ScreenReport::Faults() {
    std::vector<std::string> faults;
    const DrawOrder order;
    for (const auto& entry : order.Entries()) {
        const std::string fault = Fault(*entry.item);
        if (!fault.empty()) faults.push_back(Path(entry.item->GetNode()) + ": " + fault);
    }
    return faults;
}

std::vector<ScreenReport::Overlap> ScreenReport::TextsOverTexts() {
    const DrawOrder order;
    // The leading colons pick the helper above; without them the name would find this function,
    // which takes no arguments.
    return ::TextsOverTexts(order);
}

std::vector<std::string> ScreenReport::SmallPrint() {
    std::vector<std::string> lines;
    const DrawOrder order;
    for (const auto& entry : order.Entries()) {
        const auto* label = dynamic_cast<const Label*>(entry.item);
        // Reports a label only if it is shown both below its own size and below the easy one: 20
        // shown at 10 is reported, 20 shown at 12 is not, nor is 9 shown at 9.
        if (!label || label->ShownFontSize() >= std::min(label->FontSize(), kLeastEasyFontSize)) continue;
        lines.push_back(fmt::format("shrunk to {:.1f}: {}: \"{}\"", label->ShownFontSize(), Path(label->GetNode()),
                                    label->PlainText()));
    }
    return lines;
}

std::string ScreenReport::Path(const Node& node) {
    std::string path = node.Name();
    for (Ref<Node> around = node.Parent(); around; around = around->Parent()) {
        // Each name goes in front, so the outermost ancestor comes first; the classes "a b" of one
        // element come out as "b/a".
        for (const std::string_view name : AttributeWords(*around, "class")) path = fmt::format("{}/{}", name, path);
    }
    const Ref<LayoutBox> box = node.GetComponent<LayoutBox>();
    return box ? fmt::format("{} ({})", path, box->Source().place.Describe()) : path;
}
