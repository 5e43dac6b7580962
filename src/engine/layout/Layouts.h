#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Builds nodes from the XML files of content/layouts; docs/layouts.md describes the language.
namespace Layouts {

/// The root of a new copy, the last child of `parent`. An unknown layout is logged and gives an empty handle.
Ref<Node> Instantiate(std::string_view path, Node& parent);

template <typename T>
Ref<T> Instantiate(std::string_view path, Node& parent) {
    const Ref<Node> root = Instantiate(path, parent);
    return root ? root->GetComponentInChildren<T>() : Ref<T>();
}

bool Exists(std::string_view path);

/// Places the layout around `node` again now, for code that must read a size or position before the frame ends.
void Reflow(Node& node);
/// The size that its layout gave a node; zero for a node that code made.
Vec2 SizeOf(const Node& node);
/// Gives a laid-out node a fixed size, and places it and what is around and inside it again.
void Resize(Node& node, Vec2 size);

/// Gives the text of a string id, or nothing for an unknown id. Without a lookup, every id stands for itself.
using StringLookup = std::function<std::optional<std::string>(const std::string& id)>;
void SetStringLookup(StringLookup lookup);
std::optional<std::string> LookUpString(const std::string& id);

}  // namespace Layouts
