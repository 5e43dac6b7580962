#pragma once

#include <cstdint>

#include "data/enums/eSpecialShopType.h"
#include "data/services/Service.h"
#include "engine/core/Action.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"

/// What the session store and the transport ask of the scene root, the lobby and the windows.
class ShellServices : public Service<ShellServices> {
public:
    /// A quick reply should not make the loading overlay flash.
    static constexpr float kLoadingDelay = 0.5f;

    // Overlays and messages
    virtual void ShowLoading(bool /*show*/, float /*delay*/ = kLoadingDelay) {}
    /// Handles a refused request: an OK box, or what the special codes call for. `onClose` may be empty.
    // The shell keeps the callback, so it is taken by value.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void ShowServerError(const Text& /*code*/, const Text& /*message*/, Action /*onClose*/) {}
    virtual void ShowOkBox(const Text& /*message*/) {}
    virtual void ShowToast(const Text& /*message*/, const Text& /*style*/) {}
    virtual void ClearClickEffect() {}
    virtual void ShowPauseSplash() {}
    virtual void HidePauseSplash() {}

    // Redraws; each does nothing while its view is missing
    virtual void UpdateQuestLabel() {}
    virtual void UpdatePlayerExp() {}
    virtual void CheckMailBadge() {}
    virtual void CheckEventBadge() {}
    /// Makes the badge of heroes that can be broken down be worked out again.
    virtual void ResetDisassemblyBadge() {}
    /// Once the top menu exists: both badges above, the mail window and the lobby's event button.
    virtual void RefreshMailViews() {}

    /// Where the floating stat labels rise.
    virtual Ref<Node> StatAnimationArea() { return nullptr; }

    // Navigation
    virtual void LoadFirstScene() {}
    virtual void ShowLobbyFront() {}
    virtual void ShowShopWindow() {}
    /// The hero popup in its result mode, counting "number / total".
    // The shell keeps the callback, so it is taken by value.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void ShowHeroResult(int64_t /*heroSid*/, int /*number*/, int /*total*/, Action /*onClose*/) {}

    // After a point-shop purchase: the acquisition popup, then the detail window, then the home screen of that shop
    virtual void ShowPointShopHero(eSpecialShopType /*shop*/, int64_t /*heroSid*/) {}
    virtual void ShowPointShopItem(eSpecialShopType /*shop*/, int64_t /*itemSid*/) {}
    /// The point label of the colosseum's or the minor league's start window.
    virtual void SetLeaguePoints(eSpecialShopType /*shop*/, const Text& /*points*/) {}
};
