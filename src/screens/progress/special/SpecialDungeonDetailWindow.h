/*
 * Declares the special dungeon start window, which is opened by battle mode and turns that mode
 * into a dungeon number for its lookups and requests.
 */
#pragma once

#include "battle/flow/start/BaseStartGameWindow.h"
#include "shell/lobby/eContentsView.h"

class RewardProgress;
class Sprite;
class StagePreview;
struct CStartSpecialDungeonInfoResultData;

/// The start window of a special dungeon; `m_nDungeonID` is its battle mode.
class SpecialDungeonDetailWindow : public BaseStartGameWindow {
public:
    /// `SpecialDungeonAndNextDungeon` starts the battle at once.
    void ShowSpecialDungeonDetailWindow(eGameType hType, eContentsView hContentsType);
    // The id is a battle mode, as kept in m_nDungeonID, not a dungeon number. Opened this way, the
    // window waits for OnStartGame.
    void ShowBaseWindow(int id) override {
        ShowSpecialDungeonDetailWindow(eGameType{id}, eContentsView::SpecialDungeon);
    }
    void OnCloseWindow() override;

    void OnStartGame();
    void OnGiveUpGame();

    void Bind(Binder& layout) override;

    Ref<Node> m_StartBtn;

private:
    int DungeonNumber() const;
    void ShowBestLevel();
    void StartSpecialDungeonInfo();
    void StartBattle(const CStartSpecialDungeonInfoResultData& reply);

    Ref<StagePreview> m_Preview;
    Ref<Sprite> m_Keeper;
    Ref<Label> m_DungeonCond;
    Ref<Label> m_MaxLevel;
    Ref<Label> m_CostLabel;
    Ref<RewardProgress> m_RewardProgress;
};
