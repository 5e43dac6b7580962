#pragma once

#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/scene/Scene.h"
#include "tests/fuzz/FuzzInput.h"

/// What the game's own readers expect to find around them: the settings, a scene and the tables. Made once a run, and
/// kept to its end, as the game keeps them.
inline Scene& StartGameForFuzzing() {
    static Scene* const scene = [] {
        PrepareFuzzing();
        StopOnSlips();
        Settings::Instance() = Settings::Load();
        auto* made = new Scene();
        SessionData::Instance().LoadAllTextAssets();
        return made;
    }();
    return *scene;
}
