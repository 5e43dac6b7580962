/*
 * Drives the one scene tree frame by frame. `Tick` moves the clock on, walks the live components
 * and the routines in a set order, and only then destroys doomed nodes, advances a pending load
 * and closes the gaps in its lists. Hooks may add or remove entries during a walk, so the walks in
 * `Tick` go by index, and a component that leaves the live list leaves a null behind.
 */
#include "engine/scene/Scene.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/RoutineRun.h"

namespace {

// A longer frame is a stall, which the game should sit out rather than jump over.
constexpr float kLongestFrame = 1.0f / 3;
// Frame times do not add up exactly; without this a one-second wait could take 61 frames of 60.
constexpr double kTimeSlack = 1e-5;

Scene* current = nullptr;

// Built on first use, because `Register` may be called from the initialiser of a constant in
// another file, before the globals of this one are ready.
std::map<std::string, Scene::Builder>& Builders() {
    static std::map<std::string, Scene::Builder> builders;
    return builders;
}

std::vector<Action>& FrameHooks() {
    static std::vector<Action> hooks;
    return hooks;
}

}  // namespace

Scene::Scene() : m_hWorld(new Node) {
    if (current) throw std::logic_error("there is already a scene");
    current = this;
    m_hRoot = m_hWorld->AddChild();
    // Stays the last child of the world: the destructor removes nodes from the front until only
    // this one is left.
    m_hKept = m_hWorld->AddChild("Kept");
}

Scene::~Scene() {
    // Services go last: the hooks of everything else may still call on them.
    while (m_hWorld->Children().size() > 1) DestroyNow(*m_hWorld->Children().front());
    m_hKept->SetActive(false);
    DestroyNow(*m_hKept);
    m_hWorld.reset();
    current = nullptr;
}

Scene& Scene::Instance() {
    if (!current) NullError::Throw("Scene::Instance");
    return *current;
}

bool Scene::Exists() {
    return current != nullptr;
}

bool Scene::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
    return true;
}

bool Scene::AddFrameHook(Action hook) {
    FrameHooks().push_back(std::move(hook));
    return true;
}

Shared<SceneLoad> Scene::Load(std::string name) {
    // A load that was already built has nodes to clear away; one that was not is simply dropped,
    // and its `done` stays false.
    if (m_hLoad && m_hLoad->root) m_hLoad->root->Destroy();
    m_hLoad = MakeShared<SceneLoad>();
    m_hLoad->name = std::move(name);
    return m_hLoad;
}

void Scene::Tick(float realDelta) {
    ++m_hClock.frame;
    m_hClock.realDelta = realDelta;
    m_hClock.realNow += realDelta;
    // A real frame of 0.5 s at scale 2 gives 1/3 * 2, about 0.67 game seconds, while `realNow`
    // gains the full 0.5.
    m_hClock.delta = std::min(realDelta, kLongestFrame) * m_hClock.scale;
    m_hClock.now += m_hClock.delta;

    // The list is emptied before the walk, so an action posted by one of these actions runs in the
    // next frame.
    for (const Action& action : std::exchange(m_hPosted, {})) Shielded(action);
    for (const Action& hook : FrameHooks()) Shielded(hook);
    StartNewComponents();
    RunFixedSteps();
    CallStarted(&Component::Update);
    ResumeRoutines([this](const RoutineRun& run) {
        // A wait of zero seconds is due at once by its time alone; this holds it back until the
        // next frame.
        if (run.waitFrame == m_hClock.frame) return false;
        if (run.waitKind == Wait::Kind::GameTime) return m_hClock.now + kTimeSlack >= run.wakeTime;
        return run.waitKind == Wait::Kind::RealTime && m_hClock.realNow + kTimeSlack >= run.wakeTime;
    });
    StartNewComponents();
    CallStarted(&Component::LateUpdate);
    // There is no check of the frame here, so a routine that began this wait during the updates
    // goes on in the same frame.
    ResumeRoutines([](const RoutineRun& run) { return run.waitKind == Wait::Kind::EndOfFrame; });

    DestroyDoomed();
    AdvanceLoad();
    CompactLive();
    std::erase_if(m_hRoutines, [](const auto& run) { return run->IsOver(); });
}

void Scene::NotifyPause(bool paused) {
    for (Component* component : std::vector(m_hLive)) {
        if (component) Shielded([&] { component->OnApplicationPause(paused); });
    }
}

void Scene::AddLive(Component& component) {
    component.m_nLiveIndex = m_hLive.size();
    m_hLive.push_back(&component);
}

// Leaves a gap until the end of the frame, since the list may be being walked.
void Scene::RemoveLive(Component& component) {
    m_hLive[component.m_nLiveIndex] = nullptr;
    component.m_nLiveIndex = Component::kNotLive;
}

void Scene::CompactLive() {
    if (std::erase(m_hLive, nullptr) == 0) return;
    // `RemoveLive` finds its slot by this index, so it must be renewed whenever entries move.
    for (size_t i = 0; i < m_hLive.size(); ++i) m_hLive[i]->m_nLiveIndex = i;
}

void Scene::StartNewComponents() {
    // The size is read afresh each time, so components that a `Start` brings to life are started
    // in this same pass. The flag is set before the call, so no component is started twice.
    for (size_t i = 0; i < m_hLive.size(); ++i) {
        Component* component = m_hLive[i];
        if (component && !std::exchange(component->m_bStarted, true)) Shielded([&] { component->Start(); });
    }
}

// Components enabled during the walk wait for the next one.
void Scene::CallStarted(void (Component::*hook)()) {
    for (size_t i = 0, count = m_hLive.size(); i < count; ++i) {
        Component* component = m_hLive[i];
        if (component && component->m_bStarted) Shielded([&] { (component->*hook)(); });
    }
}

void Scene::RunFixedSteps() {
    // During the steps `Time::Delta` reads the fixed length; the frame's own is put back
    // afterwards. With `now` at 0.05 and `fixedNow` at 0, steps run at 0.02 and 0.04, and the last
    // 0.01 counts towards the next frame.
    const float frameDelta = std::exchange(m_hClock.delta, Time::kFixedDelta);
    while (m_hClock.fixedNow + Time::kFixedDelta <= m_hClock.now + kTimeSlack) {
        m_hClock.fixedNow += Time::kFixedDelta;
        CallStarted(&Component::FixedUpdate);
        ResumeRoutines([](const RoutineRun& run) { return run.waitKind == Wait::Kind::FixedStep; });
    }
    m_hClock.delta = frameDelta;
}

// Routines started during the walk wait for the next one.
template <typename IsDue>
void Scene::ResumeRoutines(IsDue isDue) {
    for (size_t i = 0, count = m_hRoutines.size(); i < count; ++i) {
        // The reference outlives growth of the vector when a routine starts another, since the
        // vector holds pointers to the runs.
        RoutineRun& run = *m_hRoutines[i];
        if (!run.IsOver() && isDue(run)) run.Resume();
    }
}

void Scene::DestroyDoomed() {
    // An entry doomed during this walk is reached by it too. A node that already went with its
    // parent tests false and is dropped below; one with a delay stays until game time gets there.
    for (size_t i = 0; i < m_hDoomed.size(); ++i) {
        if (m_hDoomed[i].node && m_hDoomed[i].time <= m_hClock.now) DestroyNow(*m_hDoomed[i].node);
    }
    std::erase_if(m_hDoomed, [](const Doomed& doomed) { return !doomed.node; });
}

// Components are switched off first, then told of their end while the whole subtree still exists,
// and freed last. One that never woke gets no `OnDestroy`.
void Scene::DestroyNow(Node& node) {
    node.m_bDoomed = true;
    node.SetActive(false);
    for (const Ref<Component>& component : node.GetComponentsInChildren<Component>()) {
        if (component->m_bWoken) Shielded([&] { component->OnDestroy(); });
    }
    node.Detach().reset();
}

void Scene::AdvanceLoad() {
    const Shared<SceneLoad> load = m_hLoad;
    if (!load) return;

    if (!load->root) {
        const auto builder = Builders().find(load->name);
        if (builder == Builders().end()) {
            Log::Error("There is no scene '{}'", load->name);
            m_hLoad = nullptr;
            return;
        }
        // A scene that comes in at once is built on a clean slate; a held one beside the scene that it replaces.
        if (load->allowActivation) {
            m_hRoot->DestroyChildren();
            DestroyDoomed();
        }
        // Added inactive, so that its components do not wake until the scene is shown, and put
        // first so that the kept node stays last.
        load->root = m_hWorld->AddChild(load->name, false);
        load->root->SetSiblingIndex(0);
        Shielded([&] { builder->second(*load->root); });
        load->progress = SceneLoad::kBuilt;
    }
    if (!load->allowActivation) return;

    m_hLoad = nullptr;
    DestroyNow(*m_hRoot);
    // Set before the activation below, so that waking components already find the new scene as the
    // root.
    m_hRoot = load->root;
    load->progress = 1;
    load->done = true;
    m_hRoot->SetActive(true);
}
