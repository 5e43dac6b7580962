#include "data/services/ShellServices.h"
#include "engine/layout/Binder.h"
#include "shell/MainScene.h"

namespace {

/// Leads what the session store and the transport ask of the screens to the scene root and its windows.
class ShellLinks : public Component, public ShellServices {
public:
    ShellLinks() { Install(); }

    void ShowLoading(bool show, float delay) override { Root().ShowLoading(show, delay); }
    void ShowOkBox(const Text& message) override { Root().ShowMessageBox(message); }
    void ShowToast(const Text& message, const Text& style) override { Root().ShowSimpleMessage(message, style); }
    void ClearClickEffect() override { Root().ClearClickEffect(); }
    void ShowPauseSplash() override { Root().ShowPauseSplash(); }
    void HidePauseSplash() override { Root().HidePauseSplash(); }
    Ref<Node> StatAnimationArea() override { return Root().m_StatAnimationArea; }
    void LoadFirstScene() override { MainScene::LoadFirstScene(); }

    void ShowServerError(const Text& code, const Text& message, Action onClose) override {
        Root().COMMON_ERROR_PROCESS(code, message, eMessageBoxType::OK, "", [onClose](auto) { Invoke(onClose); });
    }

    // TODO(shell): the quest label, experience bar, badges, mail views, ShowLobbyFront and ShowShopWindow.
    // TODO(heroes): ShowHeroResult.
    // TODO(shop): ShowPointShopHero, ShowPointShopItem and SetLeaguePoints.

private:
    static MainScene& Root() { return MainScene::Instance(); }
};

}  // namespace

REGISTER_COMPONENT(ShellLinks);
