/*
 * Asks the player a yes-or-no question and passes the choice to a callback. `Ask` creates a fresh
 * sheet for each question; accepting, closing and the Back key all lead to `Answer`, which
 * destroys it.
 */
#include "host/HostSheet.h"

#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(HostSheet);

void HostSheet::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Icon, m_Title, m_Detail, m_Note, m_AcceptLabel);
    BIND_ACTIONS(layout, OnAccept);
}

void HostSheet::Ask(const Question& question, std::function<void(bool)> onAnswer) {
    HostSheet& sheet = *Layouts::Instantiate<HostSheet>("HostSheet", Scene::Instance().Root());
    sheet.m_Icon->SetSprite(question.m_strIcon);
    sheet.m_Title->SetText(question.m_strTitle);
    sheet.m_Detail->SetText(question.m_strDetail);
    sheet.m_Note->SetText(question.m_strNote);
    sheet.m_AcceptLabel->SetText(question.m_strAccept);
    sheet.m_OnAnswer = std::move(onAnswer);
    sheet.ShowWindow();
}

// The game's loading overlay, which is up during a purchase, has no say over the phone's own sheets.
void HostSheet::Update() {
    // Back counts as a refusal, since closing answers false.
    if (Input::WasKeyReleased(Key::Back)) OnCloseWindow();
}

void HostSheet::Answer(bool accepted) {
    HideWindow();
    GetNode().Destroy();
    // The callback is copied into the post because the sheet that holds it has just been
    // destroyed.
    Scene::Instance().Post([onAnswer = m_OnAnswer, accepted] { onAnswer(accepted); });
}
