#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Text.h"

/// The address of the help desk's page for one player.
struct ICGM {
    /// Our company's and this game's ids at the help desk.
    Text cpid;
    Text serviceid;
    Text userid;
    Text playerid;
    Text serverid;
    Text servername;
    Text appversion;
    Text storesid;
    Text username;
    Text playername;
    Text lang = "ko-KR";
    /// The server signs the ids and this time; the help desk checks the signature.
    Text time;
    Text encryptkey;

    void OpenURL() const;
    /// The help desk's number for our store. A game with no phone around it is being tried out, and counts as Android.
    static Text StoreSid();

    // Signing on the device, for trying the help desk out without a server.
    static int64_t GetCurrentTimestamp();
    void Init() { time = ToText(GetCurrentTimestamp()); }
    void CreateLocalEncryptKey(const std::string& strKey);
};
