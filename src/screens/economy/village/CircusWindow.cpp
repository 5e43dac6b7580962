/*
 * Offers the circus's two prizes and grants them after a rewarded video. ShowAD starts the video
 * and closes the window, and the ad callback then asks the server for the reward. The reply closes
 * the window again and sends the icons flying, so the delegate must cope with a second call.
 */
#include "screens/economy/village/CircusWindow.h"

#include "data/SessionData.h"
#include "data/rules/CircusRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/VillageModes.h"
#include "screens/economy/village/Village.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/MovingSprite.h"
#include "startup/ads/MobileADManager.h"

REGISTER_COMPONENT(CircusWindow);

void CircusWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_TitleLabel, m_Item1Label, m_Item2Label, m_Item1Sprite, m_Item2Sprite);
    BIND_ACTIONS(layout, ShowAD);
}

void CircusWindow::ShowCircusWindow(OnClose onClose) {
    SessionData& session = SessionData::Instance();
    const auto prize = CircusRules::PrizeOf(Util::ToInt(session.GetVillageData()->vl_circus_cnt, -1));
    const float ratio = session.GetEventRatio(CircusRules::kEvent);

    m_hDelegate = std::move(onClose);
    m_TitleLabel->SetText(Village::NameOf(eVillageCode::Circus));
    // With a count of 0 no icon is looked up and the sprite is hidden, though the label is still
    // written.
    m_Item1Sprite->SetActive(prize.count > 0);
    if (prize.count > 0) m_Item1Sprite->SetSprite(session.GetItemIcon(prize.itemCode, 0, 1));
    m_Item1Label->SetText(fmt::format("x{}", CircusRules::Boosted(prize.count, ratio)));
    m_Item2Label->SetText("x" + Util::ToUnit(CircusRules::Boosted(Village::ValueOf(eVillageCode::Circus, 0), ratio)));
    ShowWindow();
}

void CircusWindow::ShowAD() {
    MobileADManager::Instance().ShowRewardAds(WhileAlive([this] { ReceiveCircusRewardInfo(); }));
    OnCloseWindow();
}

void CircusWindow::OnCloseWindow() {
    CWindow::OnCloseWindow();
    Invoke(m_hDelegate, *this);
}

void CircusWindow::ReceiveCircusRewardInfo() {
    Village::Ask(*this, Village::Request(VillageModes::kCircus), [this](const Village::Yield& reply) {
        // By now Village::Ask has stored any new village data, so this second run of the delegate
        // can redraw from it.
        OnCloseWindow();
        if (reply.ITEM_RESULT) ShowReward(reply.ITEM_RESULT);
    });
}

void CircusWindow::ShowReward(const Shared<CItemObject>& result) {
    const auto item = Village::FirstConsumable(*result);
    // With no consumable there is no icon to fly, so the result is applied at once. Otherwise
    // Deliver applies it on landing, and applying it here as well would do so twice.
    if (!item) return SessionData::Instance().UpdateItem(result);
    const TopMenu& bar = TopMenu::Instance();
    Village::Deliver(result, Village::IconOf(*item), m_Item1Sprite->GetNode(), *bar.m_MenuButton);
    MovingSprite::Fly(m_Item2Sprite->GetNode(), *bar.m_CoinArea, "Icon_Gold").ScaleBody(Village::kRewardIconScale);
}
