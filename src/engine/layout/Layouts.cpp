/*
 * Gives other code a few free functions over the layout system. Instantiation fetches the expanded
 * source for the current screen shape and hands shared ownership of it to the builder, while sizes
 * are read and changed through a node's LayoutBox. One process-wide string lookup turns ids into
 * texts.
 */
#include "engine/layout/Layouts.h"

#include "engine/core/Log.h"
#include "engine/draw/Screen.h"
#include "engine/layout/LayoutBox.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLibrary.h"

namespace Layouts {

namespace {

StringLookup& Lookup() {
    static StringLookup lookup;
    return lookup;
}

}  // namespace

Ref<Node> Instantiate(std::string_view path, Node& parent) {
    std::shared_ptr<const SourceElement> layout = LayoutLibrary::Instance().Expanded(path, Screen::IsTall());
    if (!layout) {
        Log::Error("There is no layout '{}'", path);
        return {};
    }
    return LayoutBuilder::Build(std::move(layout), parent);
}

bool Exists(std::string_view path) {
    return LayoutLibrary::Instance().FindLayout(path) != nullptr;
}

void Reflow(Node& node) {
    if (const Ref<LayoutBox> box = node.GetComponentInParents<LayoutBox>()) box->Reflow();
}

Vec2 SizeOf(const Node& node) {
    const Ref<LayoutBox> box = node.GetComponent<LayoutBox>();
    return box ? box->Size() : Vec2();
}

void Resize(Node& node, Vec2 size) {
    // The node itself must carry a LayoutBox; one on a parent does not count.
    node.GetComponent<LayoutBox>()->Resize(size);
}

void SetStringLookup(StringLookup lookup) {
    Lookup() = std::move(lookup);
}

// With no lookup set, the id "ok" comes back as "ok".
std::optional<std::string> LookUpString(const std::string& id) {
    return Lookup() ? Lookup()(id) : id;
}

}  // namespace Layouts
