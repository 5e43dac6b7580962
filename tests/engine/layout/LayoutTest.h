/*
 * Gives tests a way to build a layout in the scene, find its nodes by id and tap them. Build() has
 * to come first, since At() and Tap() search only the tree it made last.
 */
#pragma once

#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Layouts.h"
#include "tests/support/engine/SceneTest.h"

/// Builds layouts that are written in the test, as the file "Test.xml".
class LayoutTest : public SceneTest {
protected:
    // The library, the string lookup and the screen size are shared beyond one test, so changes to
    // them are undone here.
    ~LayoutTest() override {
        LayoutLibrary::Instance().Reload();
        Layouts::SetStringLookup(nullptr);
        Screen::SetDeviceSize(0, 0);
    }

    Ref<Node> Build(std::string_view xml) {
        LayoutLibrary::Instance().Add("Test.xml", xml);
        return m_hRoot = Layouts::Instantiate("Test", m_hScene.Root());
    }

    /// The node with that id in the layout built last.
    Node& At(std::string_view id) const { return *Find(*m_hRoot, id); }

    template <typename T>
    T& At(std::string_view id) const {
        return *At(id).GetComponentInChildren<T>();
    }

    // Both positions are read before a frame runs, so a handler may move or destroy the node.
    void Tap(std::string_view id) {
        Input::Inject::Press(At(id).WorldPosition());
        Input::Inject::Release(At(id).WorldPosition());
        RunFrames(3);
    }

private:
    // Goes depth first, a parent before its children, so the first of several equal names wins.
    // At() dereferences the result, so the id it is given must exist.
    static Ref<Node> Find(Node& node, std::string_view id) {
        if (node.Name() == id) return node;
        for (const auto& child : node.Children()) {
            if (const Ref<Node> found = Find(*child, id)) return found;
        }
        return {};
    }

    Ref<Node> m_hRoot;
};
