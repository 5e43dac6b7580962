/*
 * Shows what lies over the windows: message boxes, toasts, the loading spinner or enchanting
 * hammer, and the pause splash. The spinner and the hammer share one overlay, so hiding either
 * hides that overlay. Queries ask IsBuilt() first, so that a mere question does not touch a window
 * that has not been built.
 */
#include "battle/flow/pause/PauseSplash.h"
#include "engine/layout/Layouts.h"
#include "shell/GetString.h"
#include "shell/LoadingSplash.h"
#include "shell/MainScene.h"
#include "shell/message/MessageBox.h"
#include "shell/message/SimpleMessage.h"
#include "startup/story/StoryController.h"

namespace {

constexpr Vec2 kToastPosition{0, 200};

}  // namespace

MessageBox& MainScene::ShowMessageBox(const std::string& text, eMessageBoxType type, const std::string& title,
                                      OnResultMessageBox onResult, const std::optional<MessageBox_ItemOption>& item,
                                      bool alignLeft) {
    return m_MessageBox->ShowMessageBox(ResolveString(text), type, ResolveString(title), std::move(onResult), item,
                                        alignLeft);
}

MessageBox& MainScene::Confirm(const std::string& text, Action onOK) {
    return ShowMessageBox(text, eMessageBoxType::OKCANCEL, "", IfOK(std::move(onOK)));
}

void MainScene::ShowSimpleMessage(const std::string& text, const std::string& type) {
    ++m_nSimpleMessagesAsked;
    // The same text is dropped only while its toast still exists; after that it shows again.
    if (m_hSimpleMessageBox && text == m_strLastSimpleMessage) return;
    // All toasts appear in one place, where an older one would show through.
    if (m_hSimpleMessageBox) m_hSimpleMessageBox->SetActive(false);

    m_strLastSimpleMessage = text;
    // `type` names a layout under "UI/", so the default gives "UI/SimpleMessage". That layout must
    // carry a SimpleMessage component.
    m_hSimpleMessageBox = Layouts::Instantiate<SimpleMessage>("UI/" + type, *m_CommonViewTransform);
    m_hSimpleMessageBox->GetNode().SetPosition(kToastPosition);
    m_hSimpleMessageBox->ShowSimpleMessage(text);
}

bool MainScene::IsTutorialStep() {
    return m_StoryController.IsBuilt() && m_StoryController->GetStoryCode() > 0;
}

bool MainScene::RefuseInTutorial() {
    if (!IsTutorialStep()) return false;
    ShowSimpleMessage(GetString("MSG_TUTORIAL_ING"));
    return true;
}

void MainScene::ShowLoading(bool show, float delay) {
    if (show) {
        // The lock holds back only hiding through this method: showing still works, and
        // ShowEnchantLoading(false) hides the overlay regardless.
        m_LoadingView->ShowLoading(delay);
    } else if (!m_bHideLock) {
        m_LoadingView->Hide();
    }
}

bool MainScene::IsLoadingSplash() {
    return m_LoadingView.IsBuilt() && m_LoadingView->IsVisibleSplash();
}

void MainScene::ShowEnchantLoading(bool show, Action onStruck) {
    if (show) {
        m_LoadingView->ShowEnchantHammer(std::move(onStruck));
    } else {
        m_LoadingView->Hide();
    }
}

void MainScene::SetEnchantLoadingPosition(const Node& place) {
    // World coordinates, so `place` may sit under any parent.
    m_LoadingView->m_EnchantWindow->SetWorldPosition(place.WorldPosition());
}

void MainScene::ShowPauseSplash() {
    if (SessionData::Instance().GetLocalSettingOption()->m_PAUSE != "ON") return;
    m_PauseSplash->ShowSplash();
    Time::SetScale(0);
}

void MainScene::HidePauseSplash() {
    // Does nothing when no splash is showing, as when the player's option kept ShowPauseSplash
    // from opening it.
    if (m_PauseSplash.IsVisible()) m_PauseSplash->OnReleasePause();
}
