/*
 * Resolves the names that a component binds to scene objects and actions of a layout. FindOne and
 * FindAll look through the offered ids and hand each one they use to Take, which marks it and
 * picks a matching object. If the class's element has an attribute named like a single field,
 * Follow resolves its value instead and no id is marked. The matcher decides what counts, so one
 * untyped search serves different field types.
 */
#include "engine/layout/Binder.h"

namespace {

using Matcher = bool (*)(SceneObject&);

SceneObject* PickOn(Node& node, Matcher matches) {
    if (matches(node)) return &node;
    for (const auto& component : node.Components()) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

// Depth first: a node and its components come before its children, and a child's whole subtree
// before the next child.
SceneObject* PickOnOrBeneath(Node& node, Matcher matches) {
    if (SceneObject* found = PickOn(node, matches)) return found;
    for (const auto& child : node.Children()) {
        if (SceneObject* found = PickOnOrBeneath(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject* Binder::Pick(const LayoutElement& element, Matcher matches) {
    // A matching first component wins over the node itself, which PickOn would otherwise try
    // first.
    if (element.m_hFirstComponent && matches(*element.m_hFirstComponent)) return element.m_hFirstComponent;
    return PickOnOrBeneath(element.GetNode(), matches);
}

SceneObject* Binder::Follow(LayoutElement& from, std::string_view reference, Matcher matches) {
    if (reference == "self") return Pick(from, matches);
    if (reference == "parent") {
        // Ancestors are tested with their own components only; nothing else beneath them is
        // searched.
        for (Ref<Node> node = from.GetNode().Parent(); node; node = node->Parent()) {
            if (SceneObject* found = PickOn(*node, matches)) return found;
        }
        return nullptr;
    }
    for (LayoutElement* around = &from; around; around = around->Parent()) {
        // The nearest enclosing element that knows the id settles it, even if nothing there
        // matches.
        if (const LayoutElement* found = around->FindId(reference)) return Pick(*found, matches);
    }
    return nullptr;
}

SceneObject* Binder::Take(Offers::Id& id, Matcher matches) {
    id.taken = true;
    SceneObject* object = Pick(*id.element, matches);
    if (!object) id.element->Error(fmt::format("<{}> is not what '{}' needs", id.element->Source().tag, id.name));
    return object;
}

SceneObject* Binder::FindOne(std::string_view name, Matcher matches, bool required) {
    if (const SourceAttribute* reference = m_hElement.Take(name)) {
        SceneObject* object = Follow(m_hElement, reference->value, matches);
        if (!object) LayoutElement::Refuse(*reference);
        return object;
    }

    Offers::Id* nearest = nullptr;
    Offers::Id* rival = nullptr;
    for (Offers::Id& id : m_hOffers.ids) {
        if (id.name != name || (nearest && id.distance > nearest->distance)) continue;
        // A rival counts only at the nearest distance. With distances 1, 1, 0 the second is a
        // rival until the third clears it and becomes the nearest; with 1, 0, 0 the third remains
        // a rival.
        rival = nearest && id.distance == nearest->distance ? &id : nullptr;
        if (!rival) nearest = &id;
    }
    if (rival) rival->element->Error(fmt::format("a second element has the id '{}'", name));
    if (nearest) return Take(*nearest, matches);
    if (required) m_hElement.Error(fmt::format("unbound field '{}'", name));
    return nullptr;
}

std::vector<SceneObject*> Binder::FindAll(std::string_view name, Matcher matches, bool required) {
    std::vector<SceneObject*> objects;
    for (Offers::Id& id : m_hOffers.ids) {
        if (id.name == name) objects.push_back(Take(id, matches));
    }
    if (objects.empty() && required) m_hElement.Error(fmt::format("unbound field '{}'", name));
    return objects;
}

bool Binder::HasCount(std::string_view name, size_t found, size_t wanted) const {
    // Zero is not reported here: FindAll has already done so for a required field, and an optional
    // one may be empty.
    if (found != wanted && found > 0) {
        m_hElement.Error(fmt::format("'{}' needs {} elements, not {}", name, wanted, found));
    }
    return found == wanted;
}

std::vector<ActionUse*> Binder::UsesOf(std::string_view name) const {
    std::vector<ActionUse*> uses;
    for (ActionUse* use : m_hOffers.actions) {
        if (use->name == name) uses.push_back(use);
    }
    return uses;
}

void Binder::RefuseArgument(const ActionUse& use) {
    use.place.Error(fmt::format("action '{}' cannot take ({})", use.name, use.argument));
}
