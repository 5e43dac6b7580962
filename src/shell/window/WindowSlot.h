#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/Node.h"

/// The part of `WindowSlot` that does not depend on the window's class.
class WindowSlotBase {
public:
    /// Where in the scene root's layout a window lives; later tiers lie in front.
    enum class Tier { Windows, Story, Messages, Loading, Top };

    explicit WindowSlotBase(const char* layout, Tier tier = Tier::Windows) : m_strLayout(layout), m_nTier(tier) {}

    /// Neither of these builds the window.
    bool IsBuilt() const { return static_cast<bool>(m_hRoot); }
    bool IsVisible() const { return m_hRoot && m_hRoot->IsActiveSelf(); }

    Node& Root();

private:
    const char* m_strLayout;
    Tier m_nTier;
    Ref<Node> m_hRoot;
};

/// One of the scene's windows. It is built from its layout when first used, and stays for the life of the scene.
template <typename Window>
class WindowSlot : public WindowSlotBase {
public:
    using WindowSlotBase::WindowSlotBase;

    Ref<Window> Get() { return Root().template GetComponent<Window>(); }
    Window* operator->() { return Get().operator->(); }
    Window& operator*() { return *Get(); }
};
