#pragma once

#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

/// Small values kept between runs in one file. Setting one is cheap: the file follows within a second, and at exit.
class Preferences : public Component {
public:
    static Preferences& Instance();

    bool Has(const std::string& key) const { return m_hValues.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void DeleteAll();

private:
    void Awake() override;
    void OnDestroy() override;
    void NoteChange();
    Routine SaveSoon();
    void Save();

    std::string m_strPath;
    OrderedMap<std::string, std::string> m_hValues;
    bool m_bUnsaved = false;
};
