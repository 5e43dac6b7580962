#pragma once

#include <functional>
#include <string>

#include "data/enums/eGameType.h"
#include "engine/core/Shared.h"
#include "shell/window/CWindow.h"

class HeroDeckControl;
class Label;
class ManageHeroWindow;
struct CHeroData;

/// The base of every window in which a deck is arranged: it answers the taps on its `<hero-deck>`, and saves changes.
class BaseStartGameWindow : public CWindow {
public:
    /// Loads the deck of this mode into the row; call it whenever the window opens or changes its mode.
    virtual void SetHeroDeckInfo(eGameType type);
    virtual void OnLongPress(const Shared<CHeroData>& hero) { ShowHeroInfo(hero); }
    /// A tap on a slot, which may be empty.
    virtual void OnSelectHero(const Shared<CHeroData>& hero);
    /// Shows the window again, for `m_nDungeonID`, when the hero picker closes.
    virtual void ShowBaseWindow(int id) {}
    virtual void OnCompleteSelectHero(ManageHeroWindow& picker);
    void OnCloseWindow() override;

    void ShowHeroInfo(const Shared<CHeroData>& hero);
    void OnAutoSelect();
    /// Sends the deck if it has changed, and tells whether it did so; only then does `onReply` run.
    bool CheckSaveDeck(std::function<void(bool saved)> onReply = {});
    const std::string& GetLastHeroListString() const { return m_strHeroList; }

    void Bind(Binder& layout) override;

    Ref<HeroDeckControl> m_HeroDeckControl;
    /// Optional.
    Ref<Label> m_DungeonTitle;
    int m_nDungeonID = 0;
    eGameType m_hGameType = eGameType::None;

protected:
    /// Readies the deck for a start. Tells the player what is wrong when it cannot fight.
    bool PrepareDeck();
    bool IsDeckFull() const;
    /// Shows the message and returns false for a short deck, except in the tutorial and while a store reviews the game.
    bool InsistOnFullDeck(const std::string& message);
    /// Saves the deck as the window closes, if one has been loaded.
    void LeaveDeck();

    /// The deck's serials as they were loaded or last sent.
    std::string m_strHeroList;

private:
    void ShowSlotPopup(const Shared<CHeroData>& hero);
    void ShowPicker();
};
