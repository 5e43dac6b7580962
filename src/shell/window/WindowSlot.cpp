/*
 * Builds the window's node under its tier on first use and returns the same node afterwards.
 */
#include "shell/window/WindowSlot.h"

#include "engine/layout/Layouts.h"
#include "shell/MainScene.h"

Node& WindowSlotBase::Root() {
    if (!m_hRoot) {
        MainScene& scene = MainScene::Instance();
        m_hRoot = Layouts::Instantiate(m_strLayout, scene.TierNode(m_nTier));
        scene.AdoptWindow(*m_hRoot);
    }
    return *m_hRoot;
}
