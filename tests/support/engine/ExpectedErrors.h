#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

/// While one lives, logged errors are collected here instead of failing the test.
class ExpectedErrors {
public:
    ExpectedErrors();
    ~ExpectedErrors();

    static bool AreExpected();

    const std::vector<std::string>& Lines() const { return m_hLines; }
    bool Contain(std::string_view text) const;

private:
    std::vector<std::string> m_hLines;
    Log::Listener m_hListener;
};
