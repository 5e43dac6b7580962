#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/enums/eGameType.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "shell/message/eMessageBoxType.h"

class HeroListItem;
class Label;
class TooltipLauncher;
class UIButtonHelper;
struct CHeroData;

/// The row of deck slots in a start window. It edits the deck of one battle mode, and keeps the session's record of it
/// in step; saving that on the server is the window's business.
class HeroDeckControl : public Component {
public:
    using Heroes = std::vector<Shared<CHeroData>>;
    /// The hero is empty for an empty slot.
    using OnHero = std::function<void(const Shared<CHeroData>&)>;

    /// The warning of the row that was drawn last, for the battle to repeat.
    static inline std::string WARNING_MESSAGE;

    void Init(eGameType type, OnHero onSelect, OnHero onLongPress);
    /// Gives each slot its hero of that leader's team; call it before `Init`.
    void SetLeaderPVPDeckMode(int leaderCode);
    int GetLeaderCode() const { return m_nLeaderCode; }
    /// Limits picks to that leader's team; call it after `Init`.
    void SetLeaderCode(int leaderCode) { m_nLeaderCode = leaderCode; }

    /// Loads the session's record and draws it.
    void SetDeckData();
    /// Writes the session's record and adds up the power; a full refresh then loads and draws it again.
    void RefreshData(bool fullRefresh);
    void RefreshControl();
    /// Neither of these redraws.
    void AddItem(const Shared<CHeroData>& hero);
    void RemoveItem(const Shared<CHeroData>& hero);

    /// Fills the deck with the strongest heroes. A simulation only tells whether that would change it.
    bool SetAutoDeckData(bool simulation);
    void CheckAutoDeckable();

    /// Tells the player what is wrong when it is not.
    bool IsReady();
    /// Asks about a deck that shows the warning. `handler` gets OK if the start is to go on; if not, `onDeclined` runs.
    void CheckDeckBalance(const OnResultMessageBox& handler, const Action& onDeclined = {});
    std::string GetWarningMessage() const;
    void ClearDamageMeter();

    const Heroes& GetHeroDataList() const { return m_HeroDataList; }
    /// The serials, joined with commas.
    std::string GetHeroSIDArray() const;
    int GetHeroCount() const { return static_cast<int>(m_HeroDataList.size()); }
    int64_t GetCurrentCP() const { return m_nCurrentCP; }
    int64_t GetLeaderSID() const;

    void Bind(Binder& layout) override;

    std::vector<Ref<HeroListItem>> m_HeroList;
    eGameType m_hDeckType = eGameType::None;

private:
    void EmptyRow();
    void ShowHero(HeroListItem& cell, const Shared<CHeroData>& hero);
    void ShowWarning();
    const char* FindFault() const;
    void OnHeroItem_LongPress(HeroListItem& cell);
    void OnHeroItem_Release(HeroListItem& cell);

    Ref<Label> m_CPValue;
    Ref<UIButtonHelper> m_AutoDeckButton;
    Ref<Label> m_AutoDeckBtnLabel;
    Ref<TooltipLauncher> m_WarningIcon;
    Heroes m_HeroDataList;
    int64_t m_nCurrentCP = 0;
    int m_nLeaderCode = 0;
    OnHero OnSelectHeroDelegate;
    OnHero OnLongPressDelegate;
};
