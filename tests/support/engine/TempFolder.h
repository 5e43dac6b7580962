#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/system/Files.h"

/// A fresh folder that goes away with this object, in $TMPDIR or else /tmp.
class TempFolder {
public:
    TempFolder() {
        const char* parent = std::getenv("TMPDIR");
        m_strPath = std::string(parent && *parent ? parent : "/tmp") + "/rollcall-XXXXXX";
        if (!mkdtemp(m_strPath.data())) throw std::runtime_error("cannot make a temporary folder in " + m_strPath);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { Files::Remove(m_strPath); }

    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};
