#pragma once

#include <vector>

#include "engine/core/Shared.h"
#include "shell/window/CWindow.h"

class Label;
class Sprite;
class StoneSprite;
struct CItemObject;

/// Counts up what a disassembly paid out and then lays it out in a row; until then it cannot be closed.
class DiassembleProgressWindow : public CWindow {
public:
    void ShowDiassmbleProgressWindow(const Shared<CItemObject>& result, Action onClose);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    Routine ShowStatusProcess(Shared<CItemObject> result);
    void SetStone(int heroCode, int stones, int orbs);
    void LayCounters(const std::vector<Ref<StoneSprite>>& icons, float step, float rowScale) const;

    Ref<Sprite> m_StoneSprite;
    Ref<Label> m_StatusLabel;
    Ref<Label> m_CountLabel;
    Ref<Node> m_CloseButton;
    Ref<Node> m_SpriteListArea;
    bool m_bProgress = false;
    Action m_hDelegate;
};
