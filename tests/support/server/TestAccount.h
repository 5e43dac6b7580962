#pragma once

#include <cstdint>
#include <string>

/// What it takes to sign in as a guest (login type 4).
struct TestAccount {
    int64_t m_nSerial = 0;
    std::string m_strId;
    std::string m_strPassword;
};
