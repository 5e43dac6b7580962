#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/services/Service.h"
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

/// The three ad networks: A has every format, B no banners, and C only rewarded videos, which it loads by itself.
class AdNetworks : public Service<AdNetworks> {
public:
    enum class Network { A, B, C };
    enum class ShowResult { Finished, Skipped, Failed };

    /// Does nothing for a network that is set up already, or that the device does not support.
    virtual void Initialize(Network /*network*/, const std::string& /*appId*/) {}
    virtual std::shared_ptr<Ad> Create(Network /*network*/, Ad::Format /*format*/, const std::string& /*unitId*/,
                                       Ad::Events /*events*/) {
        return std::make_shared<Ad>();
    }

    // Network C
    virtual bool IsReady(const std::string& /*placement*/) const { return false; }
    virtual void Show(const std::string& /*placement*/, std::function<void(ShowResult)> /*onFinished*/) {}
};
