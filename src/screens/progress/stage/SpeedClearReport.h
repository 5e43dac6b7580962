#pragma once

#include <string>
#include <vector>

struct CGameResultInfoResultData;

/// What a speed clear paid, as one block of coloured text for each run.
std::vector<std::string> SpeedClearReport(const CGameResultInfoResultData& result);
