/*
 * Base fixture for widget tests: Build places a widget in the scene, and Press, Slide and Lift
 * move one remembered finger over it.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/layout/LayoutLibrary.h"
#include "tests/support/game/GameTest.h"

/// Builds a widget from a few lines of XML among the scene's windows, and touches it.
class WidgetTest : public GameTest {
protected:
    // The layout library outlives the test, so layouts added to it must not stay behind.
    ~WidgetTest() override { LayoutLibrary::Instance().Reload(); }

    template <typename T>
    static T& Build(std::string_view xml) {
        LayoutLibrary::Instance().Add("Sample.xml", xml);
        return *Layouts::Instantiate<T>("Sample", Root().TierNode(MainScene::Tier::Windows));
    }

    void Press(Vec2 point) {
        Input::Inject::Press(m_hFinger = point);
        RunFrames(1);
    }
    // The whole distance is covered in one frame; the finger then rests for the given time.
    void Slide(Vec2 by, float seconds = 0) {
        Input::Inject::Move(m_hFinger += by);
        RunFrames(1);
        RunSeconds(seconds);
    }
    void Lift() {
        Input::Inject::Release(m_hFinger);
        RunFrames(1);
    }

private:
    Vec2 m_hFinger;
};
