#pragma once

#include "shell/lobby/eContentsView.h"
#include "shell/window/CWindow.h"

class Label;
class StageList;

/// The story map, and the one gate into a stage.
class SelectDungeonWindow : public CWindow {
public:
    /// A retry, a next stage or an automatic run goes straight on to that stage.
    void ShowSelectDungeonWindow(eContentsView contents);
    /// Tells the player when the stage is not open.
    void ShowDungeonDetail(int nDungeonID);
    void ShowLastDungeonButton(bool show, int area);

    void OnLastDungeon();
    void OnShowSceneario();
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    Ref<StageList> m_StageList;

private:
    void ContinueAutomaticRun();

    Ref<Node> m_LastDungeonButton;
    Ref<Label> m_LastDungeonLabel;
    int m_nLastDungeonArea = 0;
};
