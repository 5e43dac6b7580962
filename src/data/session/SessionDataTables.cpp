/*
 * Brings the game's table texts into the session, either the built-in ones or a bundle of a given
 * version. LoadTextAsset tries the cheapest source first: the built-in texts, then the bundle
 * still held in memory, then the cache, and last a download. Cached and downloaded bytes both go
 * through OpenBundle, which checks them and builds the tables before m_hBundle and
 * m_nBundleVersion record them. Results are reported through the onLoaded callback, and a rejected
 * bundle also empties the cache.
 */
#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/tables/TableBundleCache.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/net/HttpClient.h"

namespace {

// Limits the random draw to the front of the hero table.
constexpr int kRandomHeroRows = 80;

std::string BundleUrl(uint32_t version) {
    const Settings& settings = Settings::Instance();
    const char* platform = settings.IsIOS() ? "IOS" : "Android";
    return fmt::format("{}/assetbundle/{}/textasset?v={}", settings.m_strServerPath, platform, version);
}

/// Forgets a bad bundle, so that a retry downloads it again.
void Reject(const SessionData::OnTablesLoaded& onLoaded, TableLoadResult result, const Text& error) {
    // Must come before the callback: a caller that retries from inside it would otherwise read the
    // same bad bundle from the cache.
    TableBundleCache::Clear();
    onLoaded(result, error);
}

}  // namespace

void SessionData::LoadTextAsset(uint32_t version, OnTablesLoaded onLoaded) {
    if (version <= CConfigInfoResult_Data::TEXTASSET_VERSION_CLIENT) {
        onLoaded(TableLoadResult::Success, "");
        return LoadAllTextAssets();
    }

    const std::string url = BundleUrl(version);
    Log::Info("{}", url);
    Log::Info("Load Text Asset Bundle!");
    // A bundle of this version was already opened successfully, so its container is put to use
    // again without reading the cache or the network.
    if (m_hBundle && m_nBundleVersion == version) {
        Log::Info("RetryLoadBundle!");
        UseTextAssets(m_hBundle);
        LoadStringTable();
        return onLoaded(TableLoadResult::Success, "");
    }
    if (const auto cached = TableBundleCache::Read(version)) return OpenBundle(*cached, version, onLoaded);
    DownloadBundle(url, version, std::move(onLoaded));
}

void SessionData::DownloadBundle(const std::string& url, uint32_t version, OnTablesLoaded onLoaded) {
    HttpClient::Instance().Send({.m_strUrl = url, .m_nMaxBytes = TextAssetContainer::kMaxBundleSize},
                                WhileAlive([=, this, onLoaded = std::move(onLoaded)](const HttpResponse& response) {
                                    if (!response.Succeeded())
                                        return onLoaded(TableLoadResult::Failed, "NETWORK_ERROR");
                                    // Written before the content is checked; if OpenBundle then
                                    // rejects it, Reject clears the cache again.
                                    TableBundleCache::Write(version, response.m_strBody);
                                    OpenBundle(response.m_strBody, version, onLoaded);
                                }));
}

void SessionData::OpenBundle(std::string_view bundle, uint32_t version, const OnTablesLoaded& onLoaded) {
    if (bundle.empty()) return Reject(onLoaded, TableLoadResult::EmptyBundle, "EMPTY_BUNDLE");

    Shared<TextAssetContainer> container;
    try {
        container = TextAssetContainer::FromBundle(bundle);
        if (container) {
            // Checked before UseTextAssets, so a bundle with bad strings is refused while the
            // current tables are still in place.
            container->CheckStrings();
            UseTextAssets(container);
        }
    } catch (const std::runtime_error& error) {
        return Reject(onLoaded, TableLoadResult::Failed, error.what());
    }
    if (!container) return Reject(onLoaded, TableLoadResult::EmptyAsset, "EMPTY_ASSET");

    // Reached only once the tables are built, so the shortcut in LoadTextAsset cannot pick up a
    // rejected bundle.
    m_hBundle = container;
    m_nBundleVersion = version;
    LoadStringTable();
    onLoaded(TableLoadResult::Success, "");
}

Shared<HeroCode> SessionData::GetRandomHeroCode() {
    const int index = sysrand.Range(0, kRandomHeroRows);
    // A table with fewer rows than the range can miss: index 60 in a table of 50 rows gives null,
    // so callers must test the result.
    return HasIndex(m_hHeroTable, index) ? m_hHeroTable.nth(index)->second : nullptr;
}
