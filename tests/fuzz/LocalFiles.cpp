// Reads back what the game keeps in its data and cache folders, after the input has overwritten one file: the
// device's settings and language, the preferences, the cached table bundle and the stand-in phone's own files.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/local/LocalFiles.h"
#include "data/tables/TableBundleCache.h"
#include "engine/scene/Scene.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "host/HostFile.h"
#include "startup/bridge/BridgeMessages.h"
#include "tests/fuzz/FuzzGame.h"

namespace {

/// Newer than the built-in tables, so that the cached bundle is read.
constexpr uint32_t kBundleVersion = 1'000'000;

void ReadSettings() {
    LocalFiles files;
    const Shared<LocalSettings> settings = files.LoadSettings();
    files.SaveSettings(*settings);
    if (const Shared<LocalLanguage> language = LocalFiles::LoadLanguage()) LocalFiles::SaveLanguage(*language);
}

void ReadPreferences() {
    Node& node = Scene::Instance().Root().AddChild();
    const Preferences& preferences = node.AddComponent<Preferences>();
    std::ignore = preferences.GetInt("volume") + preferences.GetFloat("music");
    node.Destroy();
}

void ReadBundle() {
    SessionData::Instance().LoadTextAsset(kBundleVersion, [](TableLoadResult, const Text&) {});
}

template <class Value>
void ReadHostFile(const char* name) {
    HostFile<Value> file(name);
    file.Save();
}

struct File {
    std::string m_strPath;
    void (*m_Read)();
};

const File kFiles[] = {
    {"/LOCAL_SETTING.dat", &ReadSettings},
    {"/LOCAL_SETTING.dat.bak", &ReadSettings},
    {"/LOCAL_SETTING_LANGUAGE.dat", &ReadSettings},
    {"/secrets/m_strPW", &ReadSettings},
    {"/preferences.json", &ReadPreferences},
    {"/host/purchases.json", [] { ReadHostFile<std::vector<BillingInfo>>("purchases"); }},
    {"/host/signed-in.json", [] { ReadHostFile<std::vector<std::string>>("signed-in"); }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& scene = StartGameForFuzzing();

    FuzzInput input(data, size);
    const uint8_t which = input.Choice();
    const std::string_view bytes = input.Rest();
    constexpr size_t kChoices = std::size(kFiles) + 1;
    // The game reads these files on its frame loop, which shields each callback.
    Shielded([&] {
        if (which % kChoices == std::size(kFiles)) {
            TableBundleCache::Write(kBundleVersion, bytes);
            return ReadBundle();
        }
        const File& file = kFiles[which % kChoices];
        Files::Write(Files::DataFolder() + file.m_strPath, bytes);
        file.m_Read();
        Files::Remove(Files::DataFolder() + file.m_strPath);
    });
    scene.Tick(1.0f / 60);
    return 0;
}
