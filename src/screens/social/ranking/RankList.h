#pragma once

#include <string>
#include <vector>

#include "engine/core/Shared.h"
#include "shell/widgets/ScrollList.h"

struct CRankData;

/// The scrolling rows of a ranking.
class RankList : public ScrollList {
public:
    using Rows = std::vector<Shared<CRankData>>;

    /// `unit` follows every value.
    void Init(Rows rows, std::string unit);

private:
    Rows m_ListData;
    std::string m_strUnit;
};
