/*
 * Links five toggles to the player's local settings and turns the closing of the window into one
 * answer for the caller. Each showing stores the callback and wires the toggles again from the
 * session's current settings. A toggle saves its change at once, so cancelling does not undo it.
 * OK, cancel and a plain close all end in `Answer`.
 */
#include "battle/flow/pause/PauseConfirmWindow.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "shell/AudioPlayer.h"
#include "shell/widgets/SimpleToggleButton.h"

REGISTER_COMPONENT(PauseConfirmWindow);

namespace {

using Option = Text LocalSettings_Option::*;

// Any stored text but "OFF" counts as on, so an option with no value yet starts switched on.
void Connect(SimpleToggleButton& toggle, Option option, SimpleToggleButton::OnChange apply = {}) {
    const bool on = (*SessionData::Instance().GetLocalSettingOption()).*option != "OFF";
    toggle.SetToggleState(on, [option, apply = std::move(apply)](bool chosen) {
        SessionData& session = SessionData::Instance();
        (*session.GetLocalSettingOption()).*option = chosen ? "ON" : "OFF";
        // The option is already written when `apply` runs, and the save comes last. Only music and
        // sound effects pass an `apply`; the others just store their text.
        Invoke(apply, chosen);
        session.SaveLocalSetting();
    });
}

}  // namespace

void PauseConfirmWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Music, m_EffectSound, m_Zoom, m_Pause, m_Vivrate);
    BIND_ACTIONS(layout, OnOK, OnCancel);
}

void PauseConfirmWindow::ShowPauseConfirmWindow(OnResultMessageBox onAnswer) {
    m_hDelegate = std::move(onAnswer);
    Connect(*m_Music, &LocalSettings_Option::m_Music,
            [](bool on) { AudioPlayer::Instance().SetMusicVolume_Mute(!on); });
    Connect(*m_EffectSound, &LocalSettings_Option::m_EffectSound,
            [](bool on) { AudioPlayer::Instance().SetSoundEffect_Mute(!on); });
    Connect(*m_Zoom, &LocalSettings_Option::m_ZOOM);
    Connect(*m_Pause, &LocalSettings_Option::m_PAUSE);
    Connect(*m_Vivrate, &LocalSettings_Option::m_VIBRATE);
    ShowWindow();
}

void PauseConfirmWindow::OnOK() {
    Answer(eMessageBoxResultType::OK);
}

void PauseConfirmWindow::OnCloseWindow() {
    Answer(eMessageBoxResultType::CANCEL);
}

void PauseConfirmWindow::Answer(eMessageBoxResultType answer) {
    // The base version is named outright, because a plain `OnCloseWindow()` would come back here
    // through the override and never end.
    CWindow::OnCloseWindow();
    // The delegate is emptied before it is called, so a second close cannot answer twice and the
    // callback may show this window again with a new delegate.
    Invoke(std::exchange(m_hDelegate, nullptr), answer);
}
