#pragma once

#include "shell/widgets/ScrollList.h"

class ClanMemberListItem;

/// Lists the clan's members, and opens the popup of the one who is tapped.
class ClanMemberListScroller : public ScrollList {
public:
    void Init();

private:
    void SetListData();
    void OnSelectMember(const ClanMemberListItem& row);
};
