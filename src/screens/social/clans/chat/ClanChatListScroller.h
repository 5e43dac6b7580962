#pragma once

#include "shell/widgets/ScrollList.h"

/// Lists the stored chat lines, or only the requests among them.
class ClanChatListScroller : public ScrollList {
public:
    /// Ends on the newest line.
    void Init(bool orbOnly);
    /// Keeps the place.
    void SetListData();

private:
    bool m_bOrbOnly = false;
};
