#include "engine/draw/DrawOrder.h"

#include <span>

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"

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
        seen = !camera || camera->IsActiveAndEnabled();
    }
};

DrawOrder::DrawOrder() {
    Inherited top;
    top.EnterLayer(Layer::Normal);
    Visit(Scene::Instance().World(), top);

    const auto isBehind = [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.sortOrder < b.sortOrder;
    };
    if (!std::ranges::is_sorted(m_hEntries, isBehind)) std::ranges::stable_sort(m_hEntries, isBehind);
}

// Returns the node's depth among its siblings.
int DrawOrder::Visit(const Node& node, Inherited state) {
    if (node.Layer() && *node.Layer() != state.layer) state.EnterLayer(*node.Layer());
    state.sortOrder = node.SortOrder().value_or(state.sortOrder);
    state.toWorld = state.toWorld * node.LocalTransform();
    state.placement.toScreen = state.view * state.toWorld;

    const int depth = AddComponents(node, state);
    if (state.placement.tint.a > 0) VisitChildren(node, state);
    return depth;
}

int DrawOrder::AddComponents(const Node& node, Inherited& state) {
    const size_t first = m_hEntries.size();
    int depth = 0;
    for (const auto& component : node.Components()) {
        auto* item = component->IsEnabled() ? dynamic_cast<Layered*>(component.get()) : nullptr;
        if (!item) continue;
        item->Restrict(state.placement);
        if (item->Depth() != 0) depth = item->Depth();
        m_hEntries.push_back({item, {}, state.layer, state.sortOrder});
    }

    const bool showing = state.seen && state.placement.tint.a > 0 && state.toWorld.Determinant() != 0;
    if (!showing) m_hEntries.resize(first);
    for (Entry& entry : std::span(m_hEntries).subspan(first)) entry.placement = state.placement;
    return depth;
}

void DrawOrder::VisitChildren(const Node& node, const Inherited& state) {
    const size_t first = m_hEntries.size();
    bool hasDepths = false;
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        const size_t firstOfChild = m_hEntries.size();
        const int depth = Visit(*child, state);
        if (depth == 0) continue;
        hasDepths = true;
        for (Entry& entry : std::span(m_hEntries).subspan(firstOfChild)) entry.depth = depth;
    }
    if (!hasDepths) return;

    const auto entries = std::span(m_hEntries).subspan(first);
    std::ranges::stable_sort(entries, {}, &Entry::depth);
    for (Entry& entry : entries) entry.depth = 0;
}
