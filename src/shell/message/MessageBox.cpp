/*
 * Drives the single message box: ShowMessageBox resets its state, chooses buttons and check box by
 * type, and stores the callback. The adjusting methods work on that state, so they have to be
 * called after it. Nearly every tap, and the countdown too, ends in Answer, which hides the box
 * and passes the result on. While the box is up, Update counts the seconds that one of the types
 * waits for before it accepts OK.
 */
#include "shell/message/MessageBox.h"

#include "engine/layout/Binder.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/widgets/UIButtonHelper.h"

REGISTER_COMPONENT(MessageBox);

namespace {

using Type = eMessageBoxType;
using Result = eMessageBoxResultType;

constexpr float kTimerStep = 0.25f;
constexpr float kConfirmTimeout = 60;

std::string WithLineBreaks(std::string text) {
    // Turns a backslash followed by the letter n into a real line break. The search resumes at the
    // replacement, which holds no backslash and so cannot match again.
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void MessageBox::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_CloseSet, m_OKSet, m_OKCancelSet, m_OKActionSet, m_OKItemSet, m_Message, m_Title, m_CheckBox,
                m_CheckLabel, m_ActionButtonLabel, m_ItemOptionTitleLabel, m_ItemOptionCountLabel, m_ItemOptionIcon,
                m_TimerLabel, m_OKCancelButton);
    BIND_ACTIONS(layout, OnOK, OnCancel, OnClose, OnAction, ShowOKState);
}

MessageBox& MessageBox::ShowMessageBox(const std::string& text, eMessageBoxType type, const std::string& title,
                                       OnResultMessageBox onResult, const std::optional<MessageBox_ItemOption>& item,
                                       bool alignLeft) {
    SetEnableTutorialBack();
    m_MsgType = type;
    m_OnResultMessageBox = std::move(onResult);
    // The wait for OK starts anew with each message, even when the box was already open.
    m_nTimeoutStart = 0;

    m_Title->SetText(title.empty() ? GetString("APPLICATOIN_NAME") : title);
    m_Message->SetText(WithLineBreaks(text));
    m_Message->SetAlign(alignLeft ? TextAlign::Left : TextAlign::Center);
    m_TimerLabel->SetActive(false);
    ShowButtons();
    ShowCheckBox();
    // Comes after ShowCheckBox, because whether OK may answer depends on the tick that has just
    // been cleared.
    ShowOKState();
    if (item) ShowItemOption(*item);

    ShowWindow();
    // Stops the countdown of the message that was replaced, which would otherwise answer this one.
    // A caller who wants a timer sets it afterwards.
    StopRoutine(&MessageBox::CountDown);
    return *this;
}

void MessageBox::SetActionLabel(const std::string& text) {
    m_ActionButtonLabel->SetText(text);
}

void MessageBox::AddAskCheckBox() {
    // Changes the type as well as the look, so that OnOK reports OK_DONTASK when the box is
    // ticked.
    m_MsgType = Type::OKCANCEL_CHK_ASK;
    AddCustomCheckBox(GetString("LABEL_ASK_CHECKBOX"));
    ShowOKState();
}

void MessageBox::AddCustomCheckBox(const std::string& text) {
    m_CheckBox->SetActive(true);
    m_CheckLabel->SetText(text);
}

void MessageBox::SetDefaultAsk() {
    m_CheckBox->SetOn(true);
}

void MessageBox::SetTimer(float seconds) {
    m_fTimer = seconds;
    m_TimerLabel->SetActive(true);
    RestartRoutine(&MessageBox::CountDown);
}

bool MessageBox::IsChecked() const {
    return m_CheckBox->IsOn();
}

// The timeout type needs both the tick and 60 seconds on screen: ticked after 10 seconds, OK stays
// closed for another 50.
bool MessageBox::CanAnswerOK() const {
    switch (m_MsgType) {
        case Type::OKCANCEL_CHK_CONFIRM: return IsChecked();
        case Type::OKCANCEL_CHK_CONFIRM_TIMEOUT: return IsChecked() && m_nTimeoutStart >= kConfirmTimeout;
        default: return true;
    }
}

void MessageBox::OnOK() {
    if (!CanAnswerOK()) return;
    switch (m_MsgType) {
        case Type::OKCANCEL_CHK_ASK: Answer(IsChecked() ? Result::OK_DONTASK : Result::OK); break;
        case Type::OKCANCEL_CHK_OPTION: Answer(IsChecked() ? Result::OK_OPTION : Result::OK); break;
        default: Answer(Result::OK);
    }
}

void MessageBox::OnClose() {
    // A box with a lone OK has nothing to cancel, so closing it counts as OK.
    Answer(m_MsgType == Type::OK ? Result::OK : Result::CANCEL);
}

void MessageBox::OnCloseWindow() {
    // A box of type NONE ignores the request and stays open; the others answer as if their close
    // button had been tapped.
    if (m_MsgType != Type::NONE) OnClose();
}

void MessageBox::Update() {
    m_nTimeoutStart += Time::RealDelta();
    // The wait for this box's OK runs out with time, not with a tap.
    if (m_MsgType == Type::OKCANCEL_CHK_CONFIRM_TIMEOUT) ShowOKState();
    UpdateWindow();
}

// An OK that would not answer yet is drawn greyed, so that the box shows it wants its tick first.
void MessageBox::ShowOKState() {
    m_OKCancelButton->SetEnable(CanAnswerOK());
}

void MessageBox::ShowButtons() {
    m_OKSet->SetActive(m_MsgType == Type::OK);
    m_CloseSet->SetActive(m_MsgType == Type::CLOSE);
    // Relies on the order of the enum: the types from OKCANCEL to OKCANCEL_CHK_CONFIRM_TIMEOUT
    // share this set, so a new type placed between them gets it as well.
    m_OKCancelSet->SetActive(m_MsgType >= Type::OKCANCEL && m_MsgType <= Type::OKCANCEL_CHK_CONFIRM_TIMEOUT);
    m_OKItemSet->SetActive(m_MsgType == Type::OK_USE_ITEM);
    m_OKActionSet->SetActive(m_MsgType == Type::OKACTION);
}

void MessageBox::ShowCheckBox() {
    // Clears the tick left by the previous message, which would otherwise count as consent to this
    // one.
    m_CheckBox->SetOn(false);
    // The option type gets no text here; the label keeps its old one until AddCustomCheckBox sets
    // it.
    m_CheckBox->SetActive(m_MsgType == Type::OKCANCEL_CHK_OPTION);
    if (m_MsgType == Type::OKCANCEL_CHK_ASK) AddAskCheckBox();
    if (m_MsgType == Type::OKCANCEL_CHK_CONFIRM || m_MsgType == Type::OKCANCEL_CHK_CONFIRM_TIMEOUT) {
        AddCustomCheckBox(GetString("LABEL_ARG_CHECKBOX"));
    }
}

void MessageBox::ShowItemOption(const MessageBox_ItemOption& item) {
    m_ItemOptionIcon->SetSprite(SessionData::Instance().GetItemIcon(item.m_nItemCode, 0, 1));
    m_ItemOptionCountLabel->SetText(Util::Format("{0:n0}", item.m_nItemCount));
    m_ItemOptionTitleLabel->SetText(ResolveString(item.m_strButtonText));
}

void MessageBox::Answer(eMessageBoxResultType result) {
    // The callback is copied and the box hidden before the call, since the callback may show a new
    // message. That would replace m_OnResultMessageBox, and hiding afterwards would close the new
    // box.
    const OnResultMessageBox onResult = m_OnResultMessageBox;
    HideWindow();
    Invoke(onResult, result);
}

Routine MessageBox::CountDown() {
    const auto showSeconds = [this] { m_TimerLabel->SetText(GetString("MSG_WAIT_TIMER", ToInt32(m_fTimer))); };
    showSeconds();
    do {
        co_await RealSeconds(kTimerStep);
        m_fTimer = std::max(m_fTimer - kTimerStep, 0.0f);
        // Started at 3, the loop leaves at 0.75 after nine steps, and with the step below the
        // answer comes after 2.5 seconds. A start below 1 still waits two steps.
        showSeconds();
    } while (m_fTimer >= 1);

    co_await RealSeconds(kTimerStep);
    OnOK_Timer();
}
