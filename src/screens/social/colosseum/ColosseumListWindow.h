#pragma once

#include <string>
#include <vector>

#include "screens/social/colosseum/ColosseumItem.h"
#include "shell/window/CWindow.h"

struct CColosseumDataInfo;

/// The opponents whom the player may challenge in the current colosseum league.
class ColosseumListWindow : public CWindow {
public:
    /// A request about the current league.
    static CColosseumDataInfo RequestFor(const std::string& act);

    /// The window shows once the list has arrived, and stays open when an opponent is chosen.
    void ShowColosseumListWindow(ColosseumItem::OnChallenge onAttack);
    /// Fills the cells in order, and hides those that are left over.
    void ShowOpponents(const std::vector<Shared<CRankData>>& rows);
    void OnChallange(int64_t memberSid) { Invoke(m_hAttackDelegate, memberSid); }
    void OnRefresh();

    void Bind(Binder& layout) override;

    std::vector<Ref<ColosseumItem>> m_ColosseumItemList;

private:
    void ColosseumDataInfo(const std::string& act);

    Ref<Label> m_RefreshPrice;
    ColosseumItem::OnChallenge m_hAttackDelegate;
};
