/*
 * Walks the scene tree from parent to child and collects the enabled layered components with their
 * final placement. Tree order is the starting point; depths then reorder siblings, groups sort
 * their own contents, and a last sort goes by layer and sort order. Each sort is stable, so
 * entries that tie keep the order the earlier steps gave them.
 */
#include "engine/draw/DrawOrder.h"

#include <span>
#include <utility>

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"

// What a node hands down. Visit takes it by value, so a change reaches the node's descendants but
// not its siblings.
struct DrawOrder::Inherited {
    Affine toWorld;
    Affine view;
    bool seen = true;
    Placement placement{.clip = Screen::Bounds()};
    int layer = Layer::Normal;
    int sortOrder = 0;

    void EnterLayer(int newLayer) {
        const Ref<Camera> camera = Camera::Of(newLayer);
        layer = newLayer;
        view = camera ? camera->View() : Affine();
        // A layer that is not seen is still walked, because a node further down may switch to one
        // that is.
        seen = !camera || camera->IsActiveAndEnabled();
    }
};

DrawOrder::DrawOrder() {
    Inherited top;
    top.EnterLayer(Layer::Normal);
    Visit(Scene::Instance().World(), top);
    SortFrom(0);
}

// Returns the node's depth among its siblings.
int DrawOrder::Visit(const Node& node, Inherited state) {
    if (const auto layer = node.Layer(); layer && *layer != state.layer) state.EnterLayer(*layer);
    state.sortOrder = node.SortOrder().value_or(state.sortOrder);
    state.toWorld = state.toWorld * node.LocalTransform();
    state.placement.toScreen = state.view * state.toWorld;

    const size_t first = m_hEntries.size();
    // Must come before the children are visited: it narrows the state that they inherit and puts
    // the node's own entries behind theirs.
    const Standing standing = AddComponents(node, state);
    if (standing.isGroup) {
        VisitGroup(node, state, first);
    } else {
        VisitChildren(node, state);
    }
    return standing.depth;
}

DrawOrder::Standing DrawOrder::AddComponents(const Node& node, Inherited& state) {
    const size_t first = m_hEntries.size();
    Standing standing;
    for (const auto& component : node.Components()) {
        auto* item = component->IsEnabled() ? dynamic_cast<Layered*>(component.get()) : nullptr;
        if (!item) continue;
        item->Restrict(state.placement);
        if (item->Depth() != 0) standing.depth = item->Depth();
        if (item->GroupsSorting()) standing.isGroup = true;
        m_hEntries.push_back({item, {}, state.layer, state.sortOrder});
    }

    const bool showing = state.seen && state.placement.tint.a > 0 && state.toWorld.Determinant() != 0;
    if (!showing) m_hEntries.resize(first);
    // Placements are filled in only now, so that each component gets the restrictions of all the
    // node's components, whatever their order.
    for (Entry& entry : std::span(m_hEntries).subspan(first)) entry.placement = state.placement;
    return standing;
}

// Sorts a group as if it stood alone, then gives its entries one shared order. In a group at 5,
// children at 100 and -1 are sorted as -1, 100 and both end up at 5, so nothing outside can slip
// between them by sort order. Entries on other layers keep their own order.
void DrawOrder::VisitGroup(const Node& node, Inherited state, size_t first) {
    const auto setSortOrder = [&](int sortOrder) {
        for (Entry& entry : std::span(m_hEntries).subspan(first)) {
            if (entry.layer == state.layer) entry.sortOrder = sortOrder;
        }
    };
    const int groupOrder = std::exchange(state.sortOrder, 0);
    setSortOrder(0);
    VisitChildren(node, state);
    SortFrom(first);
    setSortOrder(groupOrder);
}

void DrawOrder::VisitChildren(const Node& node, const Inherited& state) {
    if (state.placement.tint.a <= 0) return;
    const size_t first = m_hEntries.size();
    bool hasDepths = false;
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        const size_t firstOfChild = m_hEntries.size();
        const int depth = Visit(*child, state);
        if (depth == 0) continue;
        hasDepths = true;
        // The depth marks the child's whole subtree, so that it moves as one block.
        for (Entry& entry : std::span(m_hEntries).subspan(firstOfChild)) entry.depth = depth;
    }
    if (!hasDepths) return;

    const auto entries = std::span(m_hEntries).subspan(first);
    std::ranges::stable_sort(entries, {}, &Entry::depth);
    // Cleared so that the parent's own sort by depth starts from 0. Children at depths 0, 2 and -1
    // have by now been put in the order -1, 0, 2.
    for (Entry& entry : entries) entry.depth = 0;
}

void DrawOrder::SortFrom(size_t first) {
    const auto isBehind = [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.sortOrder < b.sortOrder;
    };
    const auto entries = std::span(m_hEntries).subspan(first);
    if (!std::ranges::is_sorted(entries, isBehind)) std::ranges::stable_sort(entries, isBehind);
}
