/*
 * Keeps string values in memory, loaded in Awake from one JSON file, and turns numbers into text
 * and back as they pass through. Every setter ends in NoteChange, which lets a burst of changes
 * share one delayed save. OnDestroy writes whatever that save has not reached yet.
 */
#include "engine/system/Preferences.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Scene.h"
#include "engine/system/Files.h"

namespace {

template <typename Number>
Number Parse(const std::string& text, Number fallback) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: for an integer, "12px" stops short of the end and gives
    // the fallback, as do an empty text and a value out of range.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

Preferences& Preferences::Instance() {
    return Scene::Service<Preferences>();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Has(key) ? m_hValues.at(key) : fallback;
}

int64_t Preferences::GetInt(const std::string& key, int64_t fallback) const {
    return Parse(GetString(key), fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Parse(GetString(key), fallback);
}

void Preferences::SetString(const std::string& key, std::string value) {
    m_hValues[key] = std::move(value);
    NoteChange();
}

void Preferences::SetInt(const std::string& key, int64_t value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::DeleteAll() {
    m_hValues.clear();
    NoteChange();
}

void Preferences::Awake() {
    m_strPath = Files::DataFolder() + "/preferences.json";
    try {
        m_hValues = Json::ReadTextMap(Files::Read(m_strPath).value_or(""));
    } catch (const JsonError& error) {
        Log::Warning("Ignoring the unreadable preferences in {}: {}", m_strPath, error.what());
    }
}

void Preferences::OnDestroy() {
    if (m_bUnsaved) Save();
}

void Preferences::NoteChange() {
    // The flag also tells that a routine is already waiting, so ten changes within a second cause
    // one write.
    if (!std::exchange(m_bUnsaved, true)) StartRoutine(&Preferences::SaveSoon);
}

Routine Preferences::SaveSoon() {
    co_await RealSeconds(1);
    Save();
}

void Preferences::Save() {
    // Clearing the flag lets the next change start a new routine. After a failed write the values
    // stay in memory and go out with that change.
    m_bUnsaved = false;
    if (!Files::Write(m_strPath, Json::Write(m_hValues))) Log::Warning("Could not write {}", m_strPath);
}
