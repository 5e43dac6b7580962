#pragma once

#include <string>

#include "protocol/requests/StoryRequests.h"
#include "shell/window/CWindow.h"

class Label;
class TextScroller;
class Toggle;

/// Settles runs of the stage in the stage detail window without a battle, and types out what each one paid.
class SpeedClearWindow : public CWindow {
public:
    void ShowSpeedClearWindow();
    /// Not while the runs are being typed.
    void OnCloseWindow() override;

    void OnClearX1() { StartSpeedClear("1"); }
    void OnClearX10() { StartSpeedClear("10"); }
    void OnClearFree() { StartSpeedClear("FREE"); }
    void OnClearItem();
    void OnCheck() { UpdateView(); }

    void Bind(Binder& layout) override;

private:
    void UpdateView();
    void CheckBothOptions();
    void StartSpeedClear(const std::string& strMode);
    void OnRefused(const Text& error);
    void SetShowing(bool showing);
    void SetResultText(const std::string& text);
    Routine ShowSpeedClear(Shared<CGameResultInfoResultData> result);

    Ref<Toggle> m_ExpCheck;
    Ref<Toggle> m_ItemCheck;
    Ref<Label> m_Price_X1;
    Ref<Label> m_Price_X10;
    Ref<Label> m_Price_X10_Free;
    Ref<Label> m_ResultLabel;
    Ref<TextScroller> m_Scroller;
    Ref<Node> m_Hint;
    Ref<Label> m_CounterLabel;
    Ref<Node> m_FreeArea;
    Ref<Node> m_NormalArea;
    Ref<Node> m_X1Button;
    Ref<Node> m_ItemButton;
    std::string m_strResult;
    bool m_bSpeedClearIng = false;
};
