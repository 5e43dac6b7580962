#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/system/Files.h"

/// A fresh folder that goes away with this object.
class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(m_strPath.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { Files::Remove(m_strPath); }

    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath = "/tmp/rollcall-XXXXXX";
};
