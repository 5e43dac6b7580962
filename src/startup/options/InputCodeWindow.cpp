/*
 * Takes a typed code, compares it with the developer codes first, and has the server check it as a
 * coupon. A granted reward is put into the session before the player sees the result, while a
 * refusal shows its text in the window. The caller's delegate runs from OnCloseWindow, so hiding
 * the window alone does not tell the caller that it is done.
 */
#include "startup/options/InputCodeWindow.h"

#include "engine/layout/Binder.h"
#include "engine/ui/TextInput.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/AccountRequests.h"
#include "startup/landing/RestartGame.h"
#include "startup/options/DeveloperCodes.h"

REGISTER_COMPONENT(InputCodeWindow);

namespace {

constexpr float kAtlasSeconds = 5;

}  // namespace

void InputCodeWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_InputCode, m_ErrorLabel);
    BIND_ACTIONS(layout, OnCheckCode);
}

void InputCodeWindow::ShowInputCodeWindow(Action hDelegate) {
    m_hDelegate = std::move(hDelegate);
    m_InputCode->SetValue("");
    m_ErrorLabel->SetActive(false);
    ShowWindow();
}

void InputCodeWindow::OnCloseWindow() {
    Invoke(m_hDelegate);
    CWindow::OnCloseWindow();
}

void InputCodeWindow::OnCheckCode() {
    const std::string code = m_InputCode->Value();
    if (DeveloperCodes::Matches(code, "os_code")) return RestartOutOfReview();
    if (DeveloperCodes::Matches(code, "animation_test")) {
        // The window stays open here, because closing it would end the routine before it clears
        // the memory.
        MainScene::Instance().ANI_TEST_MODE = true;
        return StartRoutine(&InputCodeWindow::CreateTestAtlas);
    }
    if (DeveloperCodes::Matches(code, "frame_time")) MainScene::Instance().ShowFPS();
    if (DeveloperCodes::Obey(code)) OnCloseWindow();
    CheckCodeInfo(code);
}

void InputCodeWindow::CheckCodeInfo(const std::string& strCode) {
    CCheckCodeInfo request;
    request.m_strCode = strCode;
    const auto onRedeemed = [this](const CCheckCodeInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        session.UpdateItem(reply.ITEM_RESULT);
        session.AddHeroList(reply.NEW_HERO_LIST);
        // Hidden, not closed: the delegate, which for the options brings their window back, waits
        // until the message is answered.
        HideWindow();
        MainScene::Instance().ShowMessageBox(reply.RESULT_MESSAGE, eMessageBoxType::OK, "",
                                             [this](auto) { OnCloseWindow(); });
    };
    Send(&Server::CheckCode, request, onRedeemed).OnFailure([this](const CCheckCodeInfoData& failure) {
        // The text stays up until the window is next shown.
        m_ErrorLabel->SetText(failure.ERROR_DESC);
        m_ErrorLabel->SetActive(true);
    });
}

Routine InputCodeWindow::CreateTestAtlas() {
    // Not left to this routine, which ends if the window is closed meanwhile.
    Util::CreatePrefab("Texture/Test/AtlasChecker", GetNode()).Destroy(kAtlasSeconds);
    co_await Seconds(kAtlasSeconds);
    SessionData::ClearMemory();
}
