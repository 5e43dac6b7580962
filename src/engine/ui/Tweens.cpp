/*
 * Gives the alpha and colour tweens their access to a node's widget, adding a panel on the first
 * write if none fits.
 */
#include "engine/ui/Tweens.h"

#include "engine/widgets/Panel.h"

namespace {

Ref<Widget> FadedWidget(const Node& node) {
    if (const Ref<Panel> panel = node.GetComponent<Panel>()) return panel;
    return node.Children().empty() ? node.GetComponent<Widget>() : Ref<Widget>();
}

}  // namespace

// A node without a fitting widget counts as opaque, so a fade on it starts from 1.
float TweenAlpha::Read(const Node& node) {
    const Ref<Widget> widget = FadedWidget(node);
    return widget ? widget->Alpha() : 1;
}

void TweenAlpha::Write(Node& node, float alpha) {
    Ref<Widget> widget = FadedWidget(node);
    if (!widget) widget = node.AddComponent<Panel>();
    // An easing such as Back goes past the target, which could take the alpha above 1 or below 0.
    widget->SetAlpha(Clamp01(alpha));
}

Color TweenColor::Read(const Node& node) {
    const Ref<Widget> widget = node.GetComponent<Widget>();
    return widget ? widget->GetColor() : Color::White;
}

void TweenColor::Write(Node& node, Color color) {
    Ref<Widget> widget = node.GetComponent<Widget>();
    if (!widget) widget = node.AddComponent<Panel>();
    widget->SetColor(color);
}
