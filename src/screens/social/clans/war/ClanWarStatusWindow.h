#pragma once

#include <vector>

#include "shell/window/CWindow.h"

class ClanMemberLabel;
struct CClanInfoInfoResultData;

/// Both sides of the war, with a line from each member to the one whom they attacked last.
class ClanWarStatusWindow : public CWindow {
public:
    /// Shows once the war has loaded.
    void ShowClanWarStatusWindow();
    void ShowWar(const CClanInfoInfoResultData& war);

    void Bind(Binder& layout) override;

    std::vector<Ref<ClanMemberLabel>> m_AllyList;
    std::vector<Ref<ClanMemberLabel>> m_EnemyList;
};
