#pragma once

#include "engine/core/Text.h"

/// One base stat of an item, ready to be shown.
struct CStatInfo {
    Text m_strStatName = "";
    int m_nStatCode = 0;
    float m_nStatValue = 0;
};
