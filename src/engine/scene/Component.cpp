/*
 * Keeps a component's hooks, its place in the scene's live list and its routines in step with its
 * node. SetEnabled and the node's own changes all lead to FollowNode, which compares the wanted
 * state with the present one and acts on the difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineRun.h"
#include "engine/scene/Scene.h"

Component::~Component() {
    StopAllRoutines();
    if (m_nLiveIndex != kNotLive) Scene::Instance().RemoveLive(*this);
}

void Component::SetEnabled(bool enabled) {
    m_bEnabled = enabled;
    // Before it is attached the component only stores the flag; Node::Attach calls FollowNode
    // later.
    if (m_hNode) FollowNode();
}

void Component::StopAllRoutines() {
    // Empties the member first, so code reached from Stop cannot change the list being walked.
    for (const auto& run : std::exchange(m_hRoutines, {})) run->Stop();
}

// Any hook may show or hide the node again, so each step looks at the state afresh.
void Component::FollowNode() {
    if (!IsActiveInScene()) {
        StopAllRoutines();
    } else if (!std::exchange(m_bWoken, true)) {
        Shielded([this] { Awake(); });
    }

    const bool live = m_nLiveIndex != kNotLive;
    if (live == IsActiveAndEnabled()) return;
    if (live) {
        Scene::Instance().RemoveLive(*this);
        Shielded([this] { OnDisable(); });
    } else {
        Scene::Instance().AddLive(*this);
        Shielded([this] { OnEnable(); });
    }
}

void Component::Launch(RoutineName name, Routine routine) {
    if (!IsActiveInScene()) return;
    // Drops finished runs here, so that the list does not grow with every launch.
    std::erase_if(m_hRoutines, [](const auto& run) { return run->IsOver(); });

    const auto run = std::make_shared<RoutineRun>(name, std::move(routine));
    m_hRoutines.push_back(run);
    Scene::Instance().m_hRoutines.push_back(run);
    // Runs last, so that a routine that hides its own node in its first stretch is already listed
    // and can be stopped.
    run->Resume();
}

void Component::Halt(RoutineName name) {
    for (const auto& run : m_hRoutines) {
        if (run->name == name) run->Stop();
    }
}

bool Component::IsRunning(RoutineName name) const {
    return std::ranges::any_of(m_hRoutines, [name](const auto& run) { return run->name == name && !run->IsOver(); });
}
