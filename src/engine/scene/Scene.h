#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

/// The state behind the functions of `Time`.
struct FrameClock {
    int64_t frame = 0;
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int targetFrameRate = 60;
    bool vSync = true;
};

/// A scene on its way in: built hidden at the end of a frame, and shown once `allowActivation` is true.
struct SceneLoad {
    /// Where `progress` stands when the scene is built and only waits to be shown.
    static constexpr float kBuilt = 0.9f;

    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool done = false;
    Ref<Node> root;
};

/// The tree of everything that exists, and the frame that drives it. There is one at a time, on the main thread.
class Scene {
public:
    using Builder = std::function<void(Node& root)>;

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& Instance();
    static bool Exists();

    /// The top of the tree: the loaded scene, then what is kept across loads.
    Node& World() const { return *m_hWorld; }
    Node& Root() const { return *m_hRoot; }
    /// Children of this node outlive scene loads.
    Node& Kept() const { return *m_hKept; }

    /// The one `T` that is kept across loads, made on first use.
    template <typename T>
    static T& Service() {
        static Ref<T> service;
        if (!service) {
            Node& node = Instance().Kept().AddChild("Service", false);
            service = node.AddComponent<T>();
            node.SetActive(true);
        }
        return *service;
    }

    /// Returns true, so that a file can register its scene in the initialiser of a constant.
    static bool Register(const std::string& name, Builder builder);
    /// Replaces the loaded scene at the end of the frame; a later call replaces a load that has not finished.
    Shared<SceneLoad> Load(std::string name);
    const std::string& LoadedName() const { return m_hRoot->Name(); }

    /// Runs at the start of the next frame.
    void Post(Action action) { m_hPosted.push_back(std::move(action)); }
    /// Runs at the start of every frame of every scene; returns true, as `Register` does.
    static bool AddFrameHook(Action hook);

    /// One frame: hooks, starts, fixed steps, updates, routines, late updates, end of frame, destruction, loading.
    void Tick(float realDelta);
    void NotifyPause(bool paused);

    FrameClock& Clock() { return m_hClock; }

private:
    friend class Component;
    friend class Node;

    struct Doomed {
        Ref<Node> node;
        double time;
    };

    void AddLive(Component& component);
    void RemoveLive(Component& component);
    void CompactLive();
    void StartNewComponents();
    void CallStarted(void (Component::*hook)());
    void RunFixedSteps();
    template <typename IsDue>
    void ResumeRoutines(IsDue isDue);
    void DestroyDoomed();
    void DestroyNow(Node& node);
    void AdvanceLoad();

    FrameClock m_hClock;
    std::vector<Component*> m_hLive;
    std::vector<std::shared_ptr<RoutineRun>> m_hRoutines;
    std::vector<Action> m_hPosted;
    std::vector<Doomed> m_hDoomed;
    Shared<SceneLoad> m_hLoad;
    std::unique_ptr<Node> m_hWorld;
    Ref<Node> m_hRoot;
    Ref<Node> m_hKept;
};
