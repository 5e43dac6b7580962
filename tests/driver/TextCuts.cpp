#include "tests/driver/TextCuts.h"

#include <fmt/format.h>

#include <map>

#include "engine/draw/DrawOrder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "tests/driver/ScreenReport.h"

namespace {

// Letters may reach this far, in layout units, past a clip: a pixel or two of antialiasing, or an accent in the
// leading above a line.
constexpr float kLeastCut = 2.5f;
// A text fainter than this is not read.
constexpr float kFaintestText = 0.05f;

/// Where a clipping panel clips, on the screen.
struct Clip {
    Rect rect;
    bool scrolls;
};

bool Reaches(const Rect& letters, const Rect& clip) {
    return letters.min.x < clip.min.x - kLeastCut || letters.max.x > clip.max.x + kLeastCut ||
           letters.min.y < clip.min.y - kLeastCut || letters.max.y > clip.max.y + kLeastCut;
}

/// The panel that cuts the line, walking out from the label: what a scrolling panel leaves in sight is all that the
/// panels around it are asked to hold.
const Node* CutBy(const Node& label, Rect letters, const std::map<const Node*, Clip>& clips) {
    for (const Node* around = &label; around; around = around->Parent().Get()) {
        const auto clip = clips.find(around);
        if (clip == clips.end()) continue;
        if (!clip->second.scrolls) {
            if (Reaches(letters, clip->second.rect)) return around;
            continue;
        }
        letters = letters.Intersection(clip->second.rect);
        if (letters.IsEmpty()) return nullptr;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> TextCuts::Faults(const std::function<bool(const Node&)>& scrolls) {
    const DrawOrder order;
    std::map<const Node*, Clip> clips;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        const auto* panel = dynamic_cast<const Panel*>(entry.item);
        if (!panel || !panel->IsClipping()) continue;
        clips.emplace(&panel->GetNode(),
                      Clip{entry.placement.toScreen.Apply(panel->ClipRegion()), scrolls(panel->GetNode())});
    }

    std::vector<std::string> faults;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        const auto* label = dynamic_cast<const Label*>(entry.item);
        if (!label || label->Alpha() * entry.placement.tint.a < kFaintestText) continue;
        const std::vector<Label::Line> lines = label->Lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find_first_not_of(" \n") == std::string::npos) continue;
            const Node* panel = CutBy(label->GetNode(), entry.placement.toScreen.Apply(lines[i].letters), clips);
            if (!panel) continue;
            faults.push_back(fmt::format("{} \"{}\": its line {} of {}, \"{}\", is cut by {}",
                                         ScreenReport::Path(label->GetNode()), label->PlainText(), i + 1, lines.size(),
                                         lines[i].text, ScreenReport::Path(*panel)));
            break;
        }
    }
    return faults;
}
