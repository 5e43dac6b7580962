#pragma once

#include <optional>
#include <string>

#include "shell/message/MessageBox_ItemOption.h"
#include "shell/window/CWindow.h"

class Label;
class Sprite;
class Toggle;
class UIButtonHelper;

/// The one box for every question, warning and error; a new message replaces the one on screen.
class MessageBox : public CWindow {
public:
    MessageBox& ShowMessageBox(const std::string& text, eMessageBoxType type, const std::string& title,
                               OnResultMessageBox onResult, const std::optional<MessageBox_ItemOption>& item = {},
                               bool alignLeft = false);

    // These adjust the box that has just been shown.
    void SetActionLabel(const std::string& text);
    void AddAskCheckBox();
    void AddCustomCheckBox(const std::string& text);
    void SetDefaultAsk();
    /// Answers `OK_TIMER` when the countdown ends.
    void SetTimer(float seconds);

    bool IsChecked() const;

    void OnOK();
    void OnCancel() { Answer(eMessageBoxResultType::CANCEL); }
    void OnClose();
    void OnAction() { Answer(eMessageBoxResultType::OK_ACTION); }
    void OnOK_Timer() { Answer(eMessageBoxResultType::OK_TIMER); }
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void Update() override;
    /// Whether OK answers now: a box that wants a tick answers nothing without it.
    bool CanAnswerOK() const;
    void ShowOKState();
    void ShowButtons();
    void ShowCheckBox();
    void ShowItemOption(const MessageBox_ItemOption& item);
    void Answer(eMessageBoxResultType result);
    Routine CountDown();

    Ref<Node> m_CloseSet;
    Ref<Node> m_OKSet;
    Ref<Node> m_OKCancelSet;
    Ref<Node> m_OKActionSet;
    Ref<Node> m_OKItemSet;
    Ref<UIButtonHelper> m_OKCancelButton;
    Ref<Label> m_Message;
    Ref<Label> m_Title;
    Ref<Toggle> m_CheckBox;
    Ref<Label> m_CheckLabel;
    Ref<Label> m_ActionButtonLabel;
    Ref<Label> m_ItemOptionTitleLabel;
    Ref<Label> m_ItemOptionCountLabel;
    Ref<Sprite> m_ItemOptionIcon;
    Ref<Label> m_TimerLabel;

    eMessageBoxType m_MsgType = eMessageBoxType::OK;
    OnResultMessageBox m_OnResultMessageBox;
    /// Seconds since the box was shown.
    float m_nTimeoutStart = 0;
    float m_fTimer = 0;
};
