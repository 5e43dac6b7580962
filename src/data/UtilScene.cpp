/*
 * Creates layout objects under a parent, hands a layer down through a whole subtree, and measures
 * a sprite's current frame.
 */
#include "data/Util.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Node.h"

Node& Util::CreatePrefab(std::string_view path, Node& parent, Vec2 position, Vec2 scale, bool show) {
    Node& node = *Layouts::Instantiate(path, parent);
    node.SetPosition(position);
    node.SetScale(scale);
    node.SetActive(show);
    return node;
}

void Util::SetLayerRecursively(Node* node, int layer) {
    if (!node) return;
    node->SetLayer(layer);
    for (const auto& child : node->Children()) SetLayerRecursively(child.get(), layer);
}

// Both sides take the vertical scale, so a frame of 40 by 60 at scale (-2, 2) measures 80 by 120.
Vec2 Util::GetSpriteSize(const SpriteAnimator& sprite) {
    // The horizontal scale may be negative, to turn a figure round.
    return sprite.FrameBounds().Size() * sprite.GetNode().Scale().y;
}
