#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/scene/Ref.h"

class Component;

/// A place in the scene tree, which owns its children and its components.
class Node final : public SceneObject {
public:
    enum class Keep { WorldPosition, LocalPosition };

    ~Node() override;

    const std::string& Name() const { return m_strName; }
    void SetName(std::string name) { m_strName = std::move(name); }

    // The tree. Later siblings are drawn over earlier ones.
    Node& AddChild(std::string name = {}, bool active = true);
    Ref<Node> Parent() const { return m_hParent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_hChildren; }
    /// Becomes the last child of `parent`; the local scale and rotation stay as they are.
    void SetParent(Node& parent, Keep keep = Keep::WorldPosition);
    void SetSiblingIndex(int index);
    void BringToFront();
    bool IsWithin(const Node& ancestor) const;

    /// Takes effect at the end of the frame, or after that many game seconds.
    void Destroy(float delay = 0);
    /// Hides the children at once and destroys them at the end of the frame.
    void DestroyChildren();
    bool IsBeingDestroyed() const { return m_bDoomed; }

    /// Wakes, enables or disables the components below before it returns.
    void SetActive(bool active);
    bool IsActiveSelf() const { return m_bActiveSelf; }
    bool IsActiveInScene() const { return m_bActiveInScene; }

    // Relative to the parent; rotation in degrees, anticlockwise.
    Vec2 Position() const { return m_hPosition; }
    void SetPosition(Vec2 position) { m_hPosition = position; }
    void SetX(float x) { m_hPosition.x = x; }
    void SetY(float y) { m_hPosition.y = y; }
    Vec2 Scale() const { return m_hScale; }
    void SetScale(Vec2 scale) { m_hScale = scale; }
    void SetScale(float scale) { m_hScale = {scale, scale}; }
    float Rotation() const { return m_fRotation; }
    void SetRotation(float degrees) { m_fRotation = degrees; }

    Affine LocalTransform() const { return Affine::From(m_hPosition, m_fRotation, m_hScale); }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Apply(worldPoint); }

    // Which camera draws the node, and in what order; where unset, the parent's holds.
    std::optional<int> Layer() const { return m_nLayer; }
    void SetLayer(std::optional<int> layer) { m_nLayer = layer; }
    std::optional<int> SortOrder() const { return m_nSortOrder; }
    void SetSortOrder(std::optional<int> order) { m_nSortOrder = order; }

    /// On an active node the component wakes before this returns.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_hComponents; }

    template <typename T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_hComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// Looks at this node first, then below it, hidden nodes included.
    template <typename T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < m_hChildren.size(); ++i) found = m_hChildren[i]->GetComponentInChildren<T>();
        return found;
    }
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> all;
        CollectComponents(all);
        return all;
    }
    template <typename T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> found = GetComponent<T>();
        return found || !m_hParent ? found : m_hParent->GetComponentInParents<T>();
    }

private:
    friend class Scene;

    Node() = default;

    template <typename T>
    void CollectComponents(std::vector<Ref<T>>& all) const {
        for (const auto& component : m_hComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        }
        for (const auto& child : m_hChildren) child->CollectComponents(all);
    }

    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    std::unique_ptr<Node> Detach();

    std::string m_strName;
    Node* m_hParent = nullptr;
    std::vector<std::unique_ptr<Node>> m_hChildren;
    std::vector<std::unique_ptr<Component>> m_hComponents;
    Vec2 m_hPosition;
    Vec2 m_hScale{1, 1};
    float m_fRotation = 0;
    std::optional<int> m_nLayer;
    std::optional<int> m_nSortOrder;
    bool m_bActiveSelf = true;
    bool m_bActiveInScene = true;
    bool m_bDoomed = false;
};
