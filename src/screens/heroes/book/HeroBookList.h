/*
 * Declares the tabbed list, whose public filters all lead to the private ShowTab. Init has to come
 * first on each opening, as it sets the mode that governs both the filter and what a tap does.
 */
#pragma once

#include <vector>

#include "data/enums/eCharacterType.h"
#include "engine/core/Shared.h"
#include "screens/heroes/book/eHeroBookMode.h"
#include "shell/widgets/ScrollList.h"

class HeroTabButton;
struct HeroCode;

/// The hero book's entries under their three tabs.
class HeroBookList : public ScrollList {
public:
    void Init(eHeroBookMode mode);
    void OnFilterAll() { ShowTab(eCharacterType::None); }
    void OnFilterLeaders() { ShowTab(eCharacterType::Leader); }
    void OnFilterMonsters() { ShowTab(eCharacterType::Monster); }

    void Bind(Binder& layout) override;

private:
    void ShowTab(eCharacterType type);
    // Rebuilds the entries and cells but leaves scroll and tab buttons alone, which lets it serve
    // as a refresh in place.
    void SetListData(eCharacterType type);
    void ShowCounters(const std::vector<Shared<HeroCode>>& entries);
    bool IsShown(const HeroCode& entry) const;
    void OnSelect(const Shared<HeroCode>& entry);
    void AskToRequestStones(const Shared<HeroCode>& entry);

    Ref<HeroTabButton> m_TabButton_All;
    Ref<HeroTabButton> m_TabButton_Leader;
    Ref<HeroTabButton> m_TabButton_Monster;
    // What is on screen, in cell order: cell 0 shows element 0.
    std::vector<Shared<HeroCode>> m_ListData;
    eHeroBookMode m_hBookMode = eHeroBookMode::Book;
    // None stands for the tab with both leaders and monsters.
    eCharacterType m_hCharacterType = eCharacterType::None;
};
