#pragma once

#include <string>
#include <vector>

#include "data/records/hero/CHeroData.h"

/// The heroes' serials, joined with commas as requests list them.
inline std::string SerialList(const std::vector<Shared<CHeroData>>& heroes) {
    std::string list;
    for (const auto& hero : heroes) list += (list.empty() ? "" : ",") + hero->hr_sid.Str();
    return list;
}
