#pragma once

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/TempFolder.h"

/// A fresh scene on a virtual clock, with a fixed seed and a data folder of its own.
class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    /// 15 January 2027, 03:00 UTC: noon of a game day.
    static constexpr double kStartTime = 1'799'982'000;

    SceneTest() {
        Files::UseDataFolder(m_hFolder.Path());
        WallClock::SetVirtual(kStartTime);
        Random::Game().Seed(1);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            WallClock::Advance(kFrame);
            m_hScene.Tick(kFrame);
        }
    }
    void RunSeconds(float seconds) { RunFrames(ToInt32(std::round(seconds / kFrame))); }

    /// The first node of that name below `node`, depth first, or null.
    static const Node* FindNamed(const Node& node, std::string_view name) {
        for (const auto& child : node.Children()) {
            if (child->Name() == name) return child.get();
            if (const Node* found = FindNamed(*child, name)) return found;
        }
        return nullptr;
    }

    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return m_hScene.Root().AddChild().AddComponent<T>(std::forward<Args>(args)...);
    }

    TempFolder m_hFolder;
    Scene m_hScene;
};
