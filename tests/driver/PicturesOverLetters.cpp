#include "tests/driver/PicturesOverLetters.h"

#include <fmt/format.h>

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/layout/LayoutBox.h"
#include "engine/widgets/Hiding.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "tests/driver/ScreenReport.h"

namespace {

// Letters may meet a picture by this much, in layout units, at any edge: a pixel or two of antialiasing, or the room
// a line keeps beside its outermost letters.
constexpr float kHair = 2.5f;
// A text fainter than this is not read.
constexpr float kFaintestText = 0.05f;

Rect Inside(const Rect& rect, float margin) {
    return {rect.min + Vec2(margin, margin), rect.max - Vec2(margin, margin)};
}

/// Whether the label and the picture are parts of one piece smaller than the screen, such as a card.
bool IsOnePiece(const Node& label, const Node& picture) {
    for (const Node* around = label.Parent().Get(); around; around = around->Parent().Get()) {
        if (!picture.IsWithin(*around)) continue;
        const Ref<LayoutBox> box = around->GetComponent<LayoutBox>();
        if (box && box->Size() == Screen::Size()) return false;
        if (box) return true;
    }
    return false;
}

/// The innermost panel around the node that scrolls what it shows.
const Node* ScrollingPanel(const Node& node, const std::function<bool(const Node&)>& scrolls) {
    for (const Node* around = node.Parent().Get(); around; around = around->Parent().Get()) {
        const Ref<Panel> panel = around->GetComponent<Panel>();
        if (panel && panel->IsClipping() && scrolls(*around)) return around;
    }
    return nullptr;
}

/// The first picture of the label's own piece drawn after it over more than a hair of `letters`, unless what is drawn
/// after the label hides all of them.
const DrawOrder::Entry* PartlyOver(const std::vector<DrawOrder::Entry>& entries, size_t label, const Rect& letters,
                                   const std::function<bool(const Node&)>& scrolls) {
    const Node& node = entries[label].item->GetNode();
    const Node* list = ScrollingPanel(node, scrolls);
    const std::vector<Vec2> points = PointsOf(letters);
    const Rect inner = Inside(letters, kHair);
    const DrawOrder::Entry* over = nullptr;
    std::vector<bool> hidden(points.size());
    for (size_t i = label + 1; i < entries.size(); ++i) {
        const std::vector<bool> beneath = HiddenAt(entries[i], letters);
        for (size_t point = 0; point < beneath.size(); ++point) {
            if (!beneath[point]) continue;
            hidden[point] = true;
            const Node& picture = entries[i].item->GetNode();
            if (!over && inner.Contains(points[point]) && IsOnePiece(node, picture) &&
                (!list || picture.IsWithin(*list))) {
                over = &entries[i];
            }
        }
    }
    return IsWhollyHidden(hidden) ? nullptr : over;
}

}  // namespace

std::vector<std::string> PicturesOverLetters::Faults(const std::function<bool(const Node&)>& scrolls) {
    const DrawOrder order;
    const auto& entries = order.Entries();
    std::vector<std::string> faults;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto* label = dynamic_cast<const Label*>(entries[i].item);
        if (!label || label->Alpha() * entries[i].placement.tint.a < kFaintestText) continue;
        const std::vector<Label::Line> lines = label->Lines();
        for (size_t line = 0; line < lines.size(); ++line) {
            if (lines[line].text.find_first_not_of(" \n") == std::string::npos) continue;
            const Rect letters =
                entries[i].placement.toScreen.Apply(lines[line].letters).Intersection(entries[i].placement.clip);
            if (Inside(letters, kHair).IsEmpty()) continue;
            const DrawOrder::Entry* over = PartlyOver(entries, i, letters, scrolls);
            if (!over) continue;
            faults.push_back(fmt::format("{} \"{}\": its line {} of {}, \"{}\", lies partly beneath {}",
                                         ScreenReport::Path(label->GetNode()), label->PlainText(), line + 1,
                                         lines.size(), lines[line].text, ScreenReport::Path(over->item->GetNode())));
            break;
        }
    }
    return faults;
}
