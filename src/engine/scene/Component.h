#pragma once

#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

class Binder;

/// A behaviour or a picture on a node, and the owner of its routines.
class Component : public SceneObject {
public:
    ~Component() override;

    Node& GetNode() const { return *m_hNode; }
    template <typename T>
    Ref<T> GetComponent() const {
        return m_hNode->GetComponent<T>();
    }

    /// Shows or hides the whole node.
    void SetActive(bool active) { m_hNode->SetActive(active); }
    bool IsActiveSelf() const { return m_hNode->IsActiveSelf(); }
    bool IsActiveInScene() const { return m_hNode->IsActiveInScene(); }

    /// Switches this component alone; its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_bEnabled; }
    bool IsActiveAndEnabled() const { return m_bEnabled && IsActiveInScene(); }

    /// Runs a routine up to its first wait. It ends when the node is hidden, and does not start on a hidden node.
    /// Starting it again runs a second copy.
    template <typename Owner, typename... Parameters, typename... Args>
    void StartRoutine(Routine (Owner::*method)(Parameters...), Args&&... args) {
        static_assert((!std::is_reference_v<Parameters> && ...), "a routine takes its parameters by value");
        Launch(RoutineName(method), (static_cast<Owner*>(this)->*method)(std::forward<Args>(args)...));
    }
    /// Stops every running copy.
    template <typename Method>
    void StopRoutine(Method method) {
        Halt(RoutineName(method));
    }
    template <typename Method, typename... Args>
    void RestartRoutine(Method method, Args&&... args) {
        StopRoutine(method);
        StartRoutine(method, std::forward<Args>(args)...);
    }
    template <typename Method>
    bool IsRoutineRunning(Method method) const {
        return IsRunning(RoutineName(method));
    }
    void StopAllRoutines();

    /// Wraps a callback that captures `this`, so that it does nothing once this component is destroyed.
    template <typename Callback>
    auto WhileAlive(Callback callback) {
        return [self = Ref<Component>(this), callback = std::move(callback)]<typename... Args>(Args&&... args) {
            if (self) callback(std::forward<Args>(args)...);
        };
    }

    /// Names the fields and actions that a layout wires up; called before `Awake`.
    virtual void Bind(Binder& layout) {}

protected:
    /// Once, inside the call that first makes the node active.
    virtual void Awake() {}
    /// Inside every call that makes the component active and enabled.
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After every `Update` and the routines of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}

private:
    friend class Node;
    friend class Scene;

    void FollowNode();
    void Launch(RoutineName name, Routine routine);
    void Halt(RoutineName name);
    bool IsRunning(RoutineName name) const;

    static constexpr size_t kNotLive = -1;

    Node* m_hNode = nullptr;
    std::vector<std::shared_ptr<RoutineRun>> m_hRoutines;
    size_t m_nLiveIndex = kNotLive;
    bool m_bEnabled = true;
    bool m_bWoken = false;
    bool m_bStarted = false;
};
