/*
 * Shows the stars of a lost battle and records in `RESULT` what the player chose. The buttons set
 * `RESULT` first and close the window second, so code that runs on closing sees the choice.
 */
#include "battle/flow/results/GameDefeatWindow.h"

#include <algorithm>

#include "battle/flow/Vibration.h"
#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "startup/ads/MobileADManager.h"

REGISTER_COMPONENT(GameDefeatWindow);

namespace {

constexpr int kMostStars = 2;

}  // namespace

void GameDefeatWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_StarList, m_DefeatItemLabel);
    BIND_ACTIONS(layout, OnReturn, OnContinue);
}

void GameDefeatWindow::ShowGameDefeatWindow(int stars) {
    // Preset so that a close by any way other than the buttons counts as a return and not as the
    // choice of an earlier defeat.
    RESULT = eGameResultWindow_Result::Return;
    SetStar(stars);
    MobileADManager::Instance().HideAdmobBanner();
    ShowWindow();
    Vibrate();
}

void GameDefeatWindow::SetStar(int stars) {
    for (int i = 0; i < Count(m_StarList); ++i) {
        // With 3 stars the limit is 2, so places 0 and 1 light up and place 2 stays off. Zero or a
        // negative count lights none.
        m_StarList[i]->SetSprite(i < std::min(stars, kMostStars) ? "ResultStart_On" : "ResultStart_Off");
    }
}

void GameDefeatWindow::OnReturn() {
    RESULT = eGameResultWindow_Result::Return;
    OnCloseWindow();
}

void GameDefeatWindow::OnContinue() {
    RESULT = eGameResultWindow_Result::Retry;
    OnCloseWindow();
}

void GameDefeatWindow::Vibrate() {
    VibrateIfWanted();
}
