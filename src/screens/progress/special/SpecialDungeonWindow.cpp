/*
 * Lists the special dungeons by handing each slot of SPECIAL_DUNGEON_INFO to the box at the same
 * place, and holds the give-up question that the boxes and the detail window share.
 */
#include "screens/progress/special/SpecialDungeonWindow.h"

#include "data/SessionData.h"
#include "data/rules/SpecialDungeonRules.h"
#include "engine/layout/Binder.h"
#include "screens/progress/special/SpecialDungeonBox.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(SpecialDungeonWindow);

void SpecialDungeonWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_SpecialDungeonBoxList);
    BIND_ACTIONS(layout, OnShowShop);
}

void SpecialDungeonWindow::ShowSpecialDungeonWindow(OnClose hDelegate) {
    m_hDelegate = std::move(hDelegate);
    ShowWindow();
    const auto slots = SessionData::Instance().SPECIAL_DUNGEON_INFO->GetDataList();
    // at() throws if there are more slots than boxes.
    for (size_t i = 0; i < slots.size(); ++i) m_SpecialDungeonBoxList.at(i)->SetData(slots[i]);
}

void SpecialDungeonWindow::OnShowShop() {
    MainScene::Instance().OnShowSpecialShopWindow();
}

void SpecialDungeonWindow::OnCloseWindow() {
    // Calls a copy, so the callback may show this window again and replace m_hDelegate while it
    // runs.
    if (const OnClose onClose = m_hDelegate) onClose(*this);
    CWindow::OnCloseWindow();
}

void SpecialDungeonWindow::GiveUp(int dungeon, Action onDone) {
    // Captures by value, since the player answers after GiveUp has returned.
    const auto send = [dungeon, onDone = std::move(onDone)] {
        const int gameType = static_cast<int>(SpecialDungeonRules::ModeOf(dungeon));
        SessionData::Instance().GiveupSpecialGame(gameType, [=](const auto&) { onDone(); });
    };
    MainScene::Instance().ShowMessageBox("#MSG_GIVEUP_SPECIAL_DUNGEON", eMessageBoxType::OKCANCEL_CHK_CONFIRM, {},
                                         IfOK(send));
}
