/*
 * Implements `ShellServices` by forwarding each request to `MainScene`, its window slots, the top
 * menu or the badges, so that data code needs no knowledge of screens. It keeps no state of its
 * own. The scene root is looked up anew on each call, and refreshes of the lobby and the mail
 * window are dropped, not queued, while there is nothing to refresh.
 */
#include "battle/flow/start/ColosseumStartWindow.h"
#include "data/services/ShellServices.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/economy/shop/points/PointShopPrize.h"
#include "screens/economy/shop/points/SpecialShopWindow.h"
#include "screens/heroes/roster/HeroInfoPopup.h"
#include "screens/progress/mail/MailWindow.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"

namespace {

/// Leads what the session store and the transport ask of the screens to the scene root and its windows.
class ShellLinks : public Component, public ShellServices {
public:
    ShellLinks() {
        Install();
        // The shared search result is static and outlives any badge, so it is cleared here to make
        // the next check search again.
        LEDBox::ResetDiassembleCheck();
    }

    void ShowLoading(bool show, float delay) override { Root().ShowLoading(show, delay); }
    void ShowOkBox(const Text& message) override { Root().ShowMessageBox(message); }
    void ShowToast(const Text& message, const Text& style) override { Root().ShowSimpleMessage(message, style); }
    void ClearClickEffect() override { Root().ClearClickEffect(); }
    void ShowPauseSplash() override { Root().ShowPauseSplash(); }
    void HidePauseSplash() override { Root().HidePauseSplash(); }
    Ref<Node> StatAnimationArea() override { return Root().m_StatAnimationArea; }
    void LoadFirstScene() override { MainScene::LoadFirstScene(); }

    void ShowServerError(const Text& code, const Text& message, Action onClose) override {
        // The lambda holds its own copy of `onClose`, since the box closes long after this call
        // has returned. The box's answer is ignored.
        Root().COMMON_ERROR_PROCESS(code, message, eMessageBoxType::OK, "", [onClose](auto) { Invoke(onClose); });
    }

    void UpdatePlayerExp() override { TopMenu::Instance().UpdatePlayerExp(); }
    void CheckMailBadge() override { TopMenu::Instance().m_MailLED->StartCheck(); }
    void CheckEventBadge() override { TopMenu::Instance().m_EventLED->StartCheck(); }
    // Only forgets the result; a later badge check starts the new search.
    void ResetDisassemblyBadge() override { LEDBox::ResetDiassembleCheck(); }
    void ShowLobbyFront() override { MainLobby::Return(); }
    void ShowShopWindow() override { Root().SCENE_LOBBY->ShowShopWindow(); }

    void UpdateQuestLabel() override {
        // Quest data can change before the lobby is built, and then there is no label to update.
        if (Root().SCENE_LOBBY.IsBuilt()) Root().SCENE_LOBBY->UpdateQuestLabel();
    }

    void RefreshMailViews() override {
        CheckMailBadge();
        CheckEventBadge();
        // The two conditions differ: the mail window must be on screen, while the lobby needs only
        // to have been built, even if it is hidden.
        if (Root().m_MailWindow.IsVisible()) Root().m_MailWindow->Refresh();
        if (Root().SCENE_LOBBY.IsBuilt()) Root().SCENE_LOBBY->CheckEventButton();
    }

    void ShowHeroResult(int64_t heroSid, int number, int total, Action onClose) override {
        // Adapts `onClose`, which takes nothing, to the popup's callback, which receives the
        // popup.
        const auto next = [onClose](HeroInfoPopup&) { Invoke(onClose); };
        Root().m_HeroInfoPopup->ShowHeroInfoPopup(heroSid, next, eHeroInfoPopupMode::ShowResult, number, total);
    }

    void ShowPointShopHero(eSpecialShopType shop, int64_t heroSid) override { PointShopPrize::ShowHero(shop, heroSid); }
    void ShowPointShopItem(eSpecialShopType shop, int64_t itemSid) override { PointShopPrize::ShowItem(shop, itemSid); }

    void SetLeaguePoints(eSpecialShopType shop, const Text& points) override {
        SpecialShopWindow::LeagueWindow(shop).m_PointLabel->SetText(points);
    }

private:
    static MainScene& Root() { return MainScene::Instance(); }
};

}  // namespace

REGISTER_COMPONENT(ShellLinks);
