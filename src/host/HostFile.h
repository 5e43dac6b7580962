#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/system/Files.h"

/// What the stand-in phone remembers between runs: one value, in a file of its own in the data folder.
template <class Value>
class HostFile {
public:
    explicit HostFile(const std::string& name) : m_strPath(Files::DataFolder() + "/host/" + name + ".json") {
        try {
            Json::ReadInto(Files::Read(m_strPath).value_or(""), m_Value);
        } catch (const JsonError& error) {
            Log::Warning("Ignoring {}: {}", m_strPath, error.what());
            m_Value = {};
        }
    }

    Value& operator*() { return m_Value; }
    Value* operator->() { return &m_Value; }

    void Save() const {
        if (Files::Write(m_strPath, Json::Write(m_Value), Files::Access::OwnerOnly)) return;
        Log::Warning("Cannot write {}", m_strPath);
    }

private:
    std::string m_strPath;
    Value m_Value;
};
