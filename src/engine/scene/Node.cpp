/*
 * Maintains the scene's tree, in which a parent owns its children and their order in the list is
 * the sibling order. Moving a node means taking it out with Detach and inserting it again. Each
 * node caches whether it is active in the scene; RefreshActive brings that up to date for a branch
 * and then lets the affected components react. Destroy only queues the node with the scene.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

Node::~Node() = default;

Node& Node::AddChild(std::string name, bool active) {
    Node& child = *m_hChildren.emplace_back(new Node);
    child.m_strName = std::move(name);
    child.m_hParent = this;
    child.m_bActiveSelf = active;
    // Set directly, since a new child has no components to tell.
    child.m_bActiveInScene = active && m_bActiveInScene;
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    // IsWithin also counts the node itself, so this refuses a node as its own parent as well.
    if (parent.IsWithin(*this)) {
        Log::Error("Node '{}' cannot become its own descendant", m_strName);
        return;
    }
    // Read before the move, while the old parents still decide the position.
    const Vec2 worldPosition = WorldPosition();
    std::unique_ptr<Node> self = Detach();
    parent.m_hChildren.push_back(std::move(self));
    m_hParent = &parent;
    if (keep == Keep::WorldPosition) SetWorldPosition(worldPosition);
    RefreshActive();
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = m_hParent->m_hChildren;
    std::unique_ptr<Node> self = Detach();
    // Clamped after detaching, when the node no longer counts: moving A in A, B, C to index 5
    // gives 2, and the order becomes B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), std::move(self));
}

void Node::BringToFront() {
    SetSiblingIndex(Count(m_hParent->m_hChildren));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_hParent && m_hParent->IsWithin(ancestor));
}

void Node::Destroy(float delay) {
    // Without a delay the node is marked at once, though the object itself stays until its queue
    // entry is dealt with.
    if (delay <= 0) m_bDoomed = true;
    Scene::Instance().m_hDoomed.push_back({this, Time::Now() + delay});
}

void Node::DestroyChildren() {
    // Works on a copy, because hiding a child runs hooks that may add or move children.
    std::vector<Node*> children;
    children.reserve(m_hChildren.size());
    for (const auto& child : m_hChildren) children.push_back(child.get());
    for (Node* child : children) {
        child->Destroy();
        child->SetActive(false);
    }
}

void Node::SetActive(bool active) {
    m_bActiveSelf = active;
    RefreshActive();
}

Affine Node::WorldTransform() const {
    // The local transform applies first, then those of the parents up to the root.
    return m_hParent ? m_hParent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position) {
    m_hPosition = m_hParent ? m_hParent->ToLocal(position) : position;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_hComponents.emplace_back(std::move(component));
    // Must be set before FollowNode, which asks the node whether it is active. On an active node,
    // Awake and OnEnable run before Attach returns.
    attached.m_hNode = this;
    attached.FollowNode();
    return attached;
}

// The whole branch changes before any hook runs, so that a parent's hook may start routines on its children.
void Node::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    for (Component* component : changed) component->FollowNode();
}

void Node::SpreadActive(std::vector<Component*>& changed) {
    const bool active = m_bActiveSelf && (!m_hParent || m_hParent->m_bActiveInScene);
    // Nothing below can have changed either, since the children depend on this node only through
    // this flag.
    if (active == m_bActiveInScene) return;
    m_bActiveInScene = active;
    for (const auto& component : m_hComponents) changed.push_back(component.get());
    for (const auto& child : m_hChildren) child->SpreadActive(changed);
}

// Hands ownership to the caller, who must insert the node again or it is deleted. The node needs a
// parent, and m_hParent still names the old one afterwards.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_hParent->m_hChildren;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}
