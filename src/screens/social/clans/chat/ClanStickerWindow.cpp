/*
 * Numbers the sheet's cells, shows the sheet and passes the number of the clicked cell to the
 * caller's callback, then closes.
 */
#include "screens/social/clans/chat/ClanStickerWindow.h"

#include "engine/layout/Binder.h"
#include "screens/social/clans/chat/StickerListItem.h"

REGISTER_COMPONENT(ClanStickerWindow);

void ClanStickerWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_hItemList);
}

void ClanStickerWindow::ShowClanStickerWindow(std::function<void(int sticker)> onPick) {
    m_hDelegate = std::move(onPick);
    int sticker = 0;
    // The count is raised before it is used, so the first cell offers sticker 1.
    for (const auto& cell : m_hItemList) cell->SetIdx(++sticker, [this](int picked) { OnClickItem(picked); });
    ShowWindow();
}

void ClanStickerWindow::OnClickItem(int sticker) {
    Invoke(m_hDelegate, sticker);
    OnCloseWindow();
}
