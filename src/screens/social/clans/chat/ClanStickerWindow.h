/*
 * Declares a window that keeps its sticker cells and one callback, which each show replaces and a
 * click calls with the sticker's number.
 */
#pragma once

#include <functional>
#include <vector>

#include "shell/window/CWindow.h"

class StickerListItem;

/// The sheet from which a sticker is picked.
class ClanStickerWindow : public CWindow {
public:
    void ShowClanStickerWindow(std::function<void(int sticker)> onPick);

    void Bind(Binder& layout) override;

private:
    void OnClickItem(int sticker);

    std::vector<Ref<StickerListItem>> m_hItemList;
    std::function<void(int)> m_hDelegate;
};
