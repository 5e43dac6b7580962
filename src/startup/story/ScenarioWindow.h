#pragma once

#include <string>

#include "shell/window/CWindow.h"

class Label;
class Sprite;
class TypedText;

/// Types out the tale of a stage area: a held finger hurries it, and a tap closes it once it is told.
class ScenarioWindow : public CWindow {
public:
    /// Closes at once for an area without a tale.
    void ShowScenarioWindow(int nStageID, Action hDelegate);
    /// Ignored while the tale is being typed.
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void Update() override;
    bool IsHurried() const { return nSpeedValue > 1; }
    Routine ShowDelayedText();
    void ShowFirst(const TypedText& tale, int count);

    Ref<Sprite> m_Landscape;
    Ref<Label> m_TitleLabel;
    Ref<Label> m_DescLabel;
    Ref<Node> m_EndLabel;

    Action m_hDelegate;
    std::string m_strCurrentString;
    bool m_bPlaying = false;
    /// Characters a step.
    int nSpeedValue = 1;
    bool m_bMouseDown = false;
    /// The press began while the tale was being typed, so its release closes nothing.
    bool m_bPlayingDown = false;
};
