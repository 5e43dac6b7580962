#pragma once

#include <cstdint>

#include "shell/widgets/ScrollList.h"

struct CClanData;

/// Lists the clans that were last loaded, and joins the one that is tapped.
class ClanListScroller : public ScrollList {
public:
    void Init();

private:
    void OnSelectClan(const CClanData& clan);
    void JoinClan(int64_t clanSerial);
};
