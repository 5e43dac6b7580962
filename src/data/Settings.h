#pragma once

#include <map>
#include <string>
#include <string_view>

/// What differs from one installation to the next, read from content/settings.json.
struct Settings {
    /// The game server's address, ending in "/"; while it is empty the game starts a local server.
    std::string m_strServerPath;
    /// A failed request to the primary host is repeated at the fallback host.
    std::string m_strPrimaryHost;
    std::string m_strFallbackHost;
    /// Shared with the server: the salt of reply digests, and the 32-character key of encrypted texts.
    std::string m_strReplySalt;
    std::string m_strAesKey;

    /// The phone that the desktop stands in for: "android" or "ios", and "GOOGLE", "IOS" or "ONE".
    std::string m_strSystem;
    std::string m_strStore;

    /// Links to this domain and its subdomains carry the player's session.
    std::string m_strWebDomain;
    std::string m_strWebHost;
    std::string m_strSupportHost;
    std::string m_strSupportEmail;
    std::string m_strHelpDeskHost;
    std::string m_strHelpDeskCompanyId;
    std::string m_strHelpDeskServiceId;
    /// Every key of the file, for `Named`.
    std::map<std::string, std::string> m_hValues;

    /// The settings in force, which the command line and tests may change.
    static Settings& Instance();
    /// Both throw when the file is missing or broken, or lacks a key.
    static Settings Load();
    static Settings Parse(std::string_view json);

    /// One of the ids and codes that only a single feature reads, such as "ads.a_banner". Throws for an unknown key.
    const std::string& Named(const std::string& key) const { return m_hValues.at(key); }

    /// The address of a page, such as "/gateway.dev?page=code", on one of our three sites. A local server serves all.
    std::string WebPage(std::string_view path) const { return PageAt(m_strWebHost, path); }
    std::string SupportPage(std::string_view path) const { return PageAt(m_strSupportHost, path); }
    std::string HelpDeskPage(std::string_view path) const { return PageAt(m_strHelpDeskHost, path); }

    bool IsAndroid() const { return m_strSystem == "android"; }
    bool IsIOS() const { return m_strSystem == "ios"; }

private:
    std::string PageAt(std::string_view host, std::string_view path) const;
};
