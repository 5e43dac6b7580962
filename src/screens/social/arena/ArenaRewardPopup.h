/*
 * Declares the popup of a single arena chest, which reads the chest's record directly but leaves
 * paying and keys to the slot that opened it.
 */
#pragma once

#include <vector>

#include "engine/core/Shared.h"
#include "shell/window/CWindow.h"

class ArenaRewardBox;
class Label;
class Sprite;
class Widget;
struct CArenaRewardInfo;

enum class eArenaRewardPopupResult { OK = 0, Cancel = 1 };

/// What a closed arena chest holds, and the ways to open it.
class ArenaRewardPopup : public CWindow {
public:
    void ShowArenaRewardPopup(ArenaRewardBox& slot);

    void OnOpenCube();
    void OnDirectOpen();
    void OnReduceTime();
    void OnOK();
    void OnCancel();

    void Bind(Binder& layout) override;

    // Visible while no chest of the arena is running; m_ButtonSet_Item takes its place otherwise.
    Ref<Node> m_ButtonSet_OkCancel;
    Ref<Node> m_ButtonSet_Item;
    // The outcome of the last close. It is also Cancel when the chest finishes while the popup is
    // open.
    eArenaRewardPopupResult m_eResult = eArenaRewardPopupResult::Cancel;

private:
    void ShowContents();
    void ShowKeys();
    Routine UpdateProcess();
    void UpdateData();
    /// Some chest of this one's arena is being opened.
    bool IsArenaBusy() const;

    Ref<Sprite> m_CubeSprite;
    Ref<Label> m_CoinLabel;
    Ref<Label> m_CashLabel;
    Ref<Label> m_HeroLabel;
    Ref<Label> m_TimeLabel;
    Ref<Label> m_ImmediatePrice;
    Ref<Label> m_TitleLabel;
    Ref<Label> m_KeyCountLabel;
    std::vector<Ref<Widget>> m_ReduceBtnSet;
    // Taken from the slot at each showing and not replaced until the next.
    Shared<CArenaRewardInfo> m_hRewardInfo;
    Ref<ArenaRewardBox> m_hRewardBox;
};
