/*
 * Serves ads without a network: a full-screen ad, made by `Create` or named by placement in
 * `Show`, plays the same `StandInAd`. The clip's one result, finished or not, is turned into the
 * callbacks of whichever route asked for it.
 */
#include "host/HostAds.h"

#include "engine/scene/Scene.h"
#include "host/StandInAd.h"

namespace {

class FullScreenAd : public Ad {
public:
    explicit FullScreenAd(Events events) : m_Events(std::move(events)) {}

    void Load() override {
        m_bLoaded = true;
        // Copies the callback, so the post does not depend on this ad still existing when it runs.
        Scene::Instance().Post([onLoaded = m_Events.m_OnLoaded] { Invoke(onLoaded); });
    }

    bool IsLoaded() const override { return m_bLoaded; }

    void Show() override {
        m_bLoaded = false;
        StandInAd::Play([events = m_Events](bool finished) {
            // A skipped clip reports just the closing; a finished one reports the reward first.
            if (finished) Invoke(events.m_OnRewarded);
            Invoke(events.m_OnClosed);
        });
    }

private:
    Events m_Events;
    bool m_bLoaded = false;
};

}  // namespace

void HostAds::Initialize(Network network, const std::string&) {
    if (network == Network::C) m_bNetworkCReady = true;
}

std::shared_ptr<Ad> HostAds::Create(Network, Ad::Format format, const std::string&, Ad::Events events) {
    if (format == Ad::Format::Banner || format == Ad::Format::SmartBanner) return std::make_shared<Ad>();
    return std::make_shared<FullScreenAd>(std::move(events));
}

void HostAds::Show(const std::string&, std::function<void(ShowResult)> onFinished) {
    StandInAd::Play([onFinished](bool finished) { onFinished(finished ? ShowResult::Finished : ShowResult::Skipped); });
}
