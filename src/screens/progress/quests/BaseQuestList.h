#pragma once

#include <vector>

#include "data/records/progress/CQuestData.h"
#include "engine/core/Shared.h"
#include "shell/widgets/ScrollList.h"

struct CItemObject;
class QuestWindow;

/// What the two lists of the quest window share.
class BaseQuestList : public ScrollList {
public:
    /// Fills the list from the session store, and redraws the cube.
    void SetListData();

protected:
    using Quests = std::vector<Shared<CQuestData>>;

    /// In the order in which they are shown.
    virtual Quests CollectQuests() const = 0;
    virtual const char* CellLayout() const = 0;

    /// The player's daily quests, or else the achievements.
    static Quests HeldQuests(bool daily);
    QuestWindow& ParentWindow() const;
    /// Sparkles on the cell of a quest that has been claimed.
    void Celebrate(const Text& code) const;
    /// Stores what the server has answered, and redraws.
    void Apply(const Shared<CQuestData>& quest, const Shared<CItemObject>& reward, const Text& scrolls);

private:
    Quests m_ListData;
};
