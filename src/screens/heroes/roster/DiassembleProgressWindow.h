#pragma once

#include "engine/core/Shared.h"
#include "shell/window/CWindow.h"

class Label;
class ScrollList;
class Sprite;
struct CItemObject;

/// Counts up what a disassembly paid out and then deals it out in rows; until then it cannot be closed.
class DiassembleProgressWindow : public CWindow {
public:
    void ShowDiassmbleProgressWindow(const Shared<CItemObject>& result, Action onClose);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    Routine ShowStatusProcess(Shared<CItemObject> result);
    void SetStone(int heroCode, int stones, int orbs);

    Ref<Sprite> m_StoneSprite;
    Ref<Label> m_StatusLabel;
    Ref<Label> m_CountLabel;
    Ref<Node> m_CloseButton;
    Ref<ScrollList> m_SpriteListArea;
    /// Gains that a row holds before the next begins.
    int m_nGainsInARow = 1;
    bool m_bProgress = false;
    Action m_hDelegate;
};
