#pragma once

#include <functional>
#include <string>

#include "engine/core/Action.h"

/// One ad slot at network A or B. This base is a slot that is never filled.
class Ad {
public:
    enum class Format { Banner, SmartBanner, Interstitial, Rewarded };

    /// They come in a later frame than the call that caused them; a reward comes before the close.
    struct Events {
        Action m_OnLoaded;
        std::function<void(const std::string& message)> m_OnFailed;
        Action m_OnRewarded;
        Action m_OnClosed;
    };

    virtual ~Ad() = default;

    virtual void Load() {}
    virtual bool IsLoaded() const { return false; }
    /// A banner goes at the bottom of the screen.
    virtual void Show() {}
    virtual void Hide() {}
};
