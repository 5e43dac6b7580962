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

    /// Every value is written by the string `unitFormatId`, such as "LABEL_COUNT_POINTS".
    void Init(Rows rows, std::string unitFormatId);

private:
    Rows m_ListData;
    std::string m_strUnitFormatId;
};
