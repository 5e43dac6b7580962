/*
 * Works out where a node shows on the screen and whether a touch can get to it. Sighting::Of takes
 * the node's bounds through its layer's camera and narrows the clip by each enabled clipping panel
 * around it; ReachablePoint then tries points within that clip against the touch areas now in the
 * scene. A sighting keeps the bounds and clip of the moment it was taken, so take a new one after
 * anything moves.
 */
#include "tests/driver/Sighting.h"

#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/input/TouchArea.h"
#include "engine/layout/LayoutBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

namespace {

// The centre first, then around it, in case a badge or a smaller button sits there.
constexpr Vec2 kAims[] = {{0, 0}, {0, 0.3f}, {0, -0.3f}, {-0.3f, 0}, {0.3f, 0}, {-0.45f, -0.45f}, {0.45f, 0.45f}};

// The nearest node upwards that sets a layer decides; if none does, it is Normal.
int LayerOf(const Node& node) {
    if (node.Layer()) return *node.Layer();
    return node.Parent() ? LayerOf(*node.Parent()) : Layer::Normal;
}

Affine ToScreen(const Node& node) {
    const Ref<Camera> camera = Camera::Of(LayerOf(node));
    return camera ? camera->View() * node.WorldTransform() : node.WorldTransform();
}

Rect LocalBounds(const Node& node) {
    // The order matters: a touch area may be larger than its art, and a label's text smaller than
    // its box.
    if (const Ref<TouchArea> area = node.GetComponent<TouchArea>()) return area->Bounds();
    if (const Ref<Label> label = node.GetComponent<Label>()) return label->TextBounds();
    if (const Ref<Widget> widget = node.GetComponent<Widget>()) return widget->Bounds();
    const Ref<LayoutBox> box = node.GetComponent<LayoutBox>();
    return box ? box->LocalRect() : Rect();
}

bool FillsScreen(const Node& node) {
    const Vec2 size = LocalBounds(node).Size();
    return size.x >= Screen::Size().x && size.y >= Screen::Size().y;
}

bool IsBehind(const TouchArea& area, const Node& node) {
    const DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        // Whichever is drawn first settles it. This test comes before the next, so an area inside
        // the node is not behind it.
        if (entry.item->GetNode().IsWithin(node)) return false;
        if (entry.item == &area) return true;
    }
    return false;
}

// A label or picture takes no touches itself: it is reached unless something of another window lies over it.
bool Reaches(const Ref<TouchArea>& hit, const Node& node) {
    if (const Ref<TouchArea> own = node.GetComponent<TouchArea>()) return hit == own;
    if (!hit || hit->GetNode().IsWithin(node) || IsBehind(*hit, node)) return true;
    // Climbs to the nearest ancestor that fills the screen, or to the root.
    const Node* window = &node;
    while (window->Parent() && !FillsScreen(*window)) window = window->Parent().Get();
    // A neighbour in the same window does not block the node, but an area as large as the screen
    // does.
    return hit->GetNode().IsWithin(*window) && !FillsScreen(hit->GetNode());
}

}  // namespace

std::optional<Sighting> Sighting::Of(Node& node) {
    const Ref<Camera> camera = Camera::Of(LayerOf(node));
    if (!node.IsActiveInScene() || (camera && !camera->IsActiveAndEnabled())) return std::nullopt;

    Sighting sighting{node, ToScreen(node).Apply(LocalBounds(node)), Screen::Bounds()};
    // Starts at the node itself, so its own panel counts too. One panel faded to nothing hides all
    // within it.
    for (Ref<Node> around = node; around; around = around->Parent()) {
        const Ref<Panel> panel = around->GetComponent<Panel>();
        if (!panel || !panel->IsEnabled()) continue;
        if (panel->Alpha() <= 0) return std::nullopt;
        if (!panel->IsClipping()) continue;
        sighting.clip = sighting.clip.Intersection(ToScreen(*around).Apply(panel->ClipRegion()));
        sighting.isInClippingPanel = true;
    }
    return sighting;
}

std::optional<Vec2> Sighting::ReachablePoint() const {
    if (!node) return bounds.Center();
    for (const Vec2 aim : kAims) {
        // Aims are shares of the size from the centre: for bounds of 200 by 100 around (300, 200),
        // the aim {0, 0.3} gives (300, 230).
        const Vec2 point = bounds.Center() + bounds.Size() * aim;
        if (clip.Contains(point) && Reaches(TouchArea::At(point), *node)) return point;
    }
    return std::nullopt;
}

std::vector<std::string> Sighting::Texts() const {
    std::vector<std::string> texts;
    if (!node) return texts;
    for (const Ref<Label>& label : node->GetComponentsInChildren<Label>()) {
        if (label->IsActiveAndEnabled()) texts.push_back(label->PlainText());
    }
    return texts;
}

std::vector<std::string_view> ActionsOf(const Node& node) {
    std::vector<std::string_view> actions;
    const Ref<LayoutBox> box = node.GetComponent<LayoutBox>();
    if (!box) return actions;
    // Actions come in this order, whatever the order in the element.
    for (const char* event : {"click", "press", "release", "long-press", "drag-start", "change", "submit"}) {
        if (const std::string_view call = box->Source().Value(event); !call.empty()) actions.push_back(call);
    }
    return actions;
}

std::vector<std::string_view> AttributeWords(const Node& node, std::string_view attribute) {
    const Ref<LayoutBox> box = node.GetComponent<LayoutBox>();
    return SplitWords(box ? box->Source().Value(attribute) : std::string_view());
}
