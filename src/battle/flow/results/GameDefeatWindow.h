#pragma once

#include <array>

#include "battle/flow/results/eGameResultWindow_Result.h"
#include "shell/window/CWindow.h"

class Label;
class Sprite;

/// The screen after a lost battle, which offers to go back or to try again.
class GameDefeatWindow : public CWindow {
public:
    void ShowGameDefeatWindow(int stars);
    /// A defeat lights two stars at most.
    void SetStar(int stars);
    void OnReturn();
    /// The retry button.
    void OnContinue();
    void Vibrate();

    void Bind(Binder& layout) override;

    eGameResultWindow_Result RESULT = eGameResultWindow_Result::Return;
    std::array<Ref<Sprite>, 3> m_StarList;
    /// The battle window shows it in the colosseum's leagues only.
    Ref<Label> m_DefeatItemLabel;
};
