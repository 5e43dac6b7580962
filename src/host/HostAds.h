#pragma once

#include "startup/ads/AdNetworks.h"

/// The stand-in for all three ad networks: every full-screen ad is the `StandInAd`, and no banner is ever filled.
class HostAds : public AdNetworks {
public:
    void Initialize(Network network, const std::string& appId) override;
    std::shared_ptr<Ad> Create(Network network, Ad::Format format, const std::string& unitId,
                               Ad::Events events) override;
    bool IsReady(const std::string&) const override { return m_bNetworkCReady; }
    void Show(const std::string& placement, std::function<void(ShowResult)> onFinished) override;

private:
    bool m_bNetworkCReady = false;
};
