#pragma once

#include <string>
#include <vector>

#include "host/HostAccounts.h"
#include "host/HostAds.h"
#include "host/HostStore.h"
#include "startup/bridge/NativeHost.h"

/// The desktop's stand-in for the phone that the settings name. Notifications and tracking only reach the log.
class DesktopHost : public NativeHost {
public:
    static DesktopHost& Instance();

    /// Puts this host behind the bridge, Apple's sign-in and the ad networks.
    void Connect();

    void OnExternalInterface(const std::string& json) override;
    std::shared_ptr<OneStoreAdapter> CreateOneStoreAdapter(bool debug) override;

private:
    void OnInit();
    void OnItemList(const UpdateItemListInterface& request);
    void OnCommand(const SimpleCommandInterface& request);

    HostAccounts m_Accounts;
    HostStore m_Store;
    HostAds m_Ads;
    /// The game lists its products before it listens for their prices, which therefore wait for its "Init".
    std::vector<std::string> m_hUnpricedProducts;
    bool m_bInitialised = false;
};
