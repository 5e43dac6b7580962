#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/services/Service.h"
#include "startup/ads/Ad.h"

/// The three ad networks: A has every format, B no banners, and C only rewarded videos, which it loads by itself.
class AdNetworks : public Service<AdNetworks> {
public:
    enum class Network { A, B, C };
    enum class ShowResult { Finished, Skipped, Failed };

    /// Does nothing for a network that is set up already, or that the device does not support.
    virtual void Initialize(Network /*network*/, const std::string& /*appId*/) {}
    // The networks keep the events and the callback, so they are taken by value.
    virtual std::shared_ptr<Ad> Create(Network /*network*/, Ad::Format /*format*/, const std::string& /*unitId*/,
                                       Ad::Events /*events*/) {  // NOLINT(performance-unnecessary-value-param)
        return std::make_shared<Ad>();
    }

    // Network C
    virtual bool IsReady(const std::string& /*placement*/) const { return false; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void Show(const std::string& /*placement*/, std::function<void(ShowResult)> /*onFinished*/) {}
};
