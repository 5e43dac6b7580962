/*
 * Shows one book entry in detail and lets the player collect its reward. ShowHeroBookPopupWindow
 * fills the fields from the entry and opens the window. A press on the button sends the hero code
 * and costume to the server, and the reply updates the session, plays the effects and closes the
 * window. Closing runs the caller's callback, which is how the list behind gets its refresh.
 */
#include "screens/heroes/book/HeroBookPopupWindow.h"

#include "data/rules/HeroBookRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/book/HeroBookEntries.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/MovingSprite.h"

REGISTER_COMPONENT(HeroBookPopupWindow);

void HeroBookPopupWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_HeroSprite, m_HeroName, m_HeroDesc, m_CoinReward, m_CashReward, m_RewardTitle, m_RecvBtn,
                m_RecvBtnLabel, m_LED);
    BIND_ACTIONS(layout, OnRecvReward);
}

void HeroBookPopupWindow::ShowHeroBookPopupWindow(const Shared<HeroCode>& entry, Action onClose) {
    m_hHeroCode = entry;
    m_hDelegate = std::move(onClose);
    HeroBookEntries::ShowPicture(*m_HeroSprite, *entry);
    m_HeroName->SetText(entry->hr_name());
    m_HeroDesc->SetText(entry->hr_desc());
    m_CoinReward->SetText(Util::ToUnit(HeroBookRules::kCoinReward));
    m_CashReward->SetText(ToText(HeroBookRules::kCashReward));

    std::string title = GetString("LABEL_COLLECT_REWARD");
    if (entry->m_bOpen && entry->m_bRecv) title += " (" + GetString("LABEL_ALREADY_RECV") + ")";
    m_RewardTitle->SetText(title);
    // Open and not yet received; it drives the lamp, the button and its label together, so the
    // three can't disagree.
    const bool hasReward = HeroBookEntries::HasReward(*entry);
    m_LED->SetActive(hasReward);
    m_RecvBtn->SetMaterial(hasReward ? Material::Normal : Material::Grey);
    m_RecvBtnLabel->SetColor(hasReward ? Color::White : Color::Gray);
    ShowWindow();
}

void HeroBookPopupWindow::OnRecvReward() {
    // The button is merely greyed when there is no reward, so a press can still arrive and has to
    // be turned away before a request is sent.
    if (!HeroBookEntries::HasReward(*m_hHeroCode)) {
        MainScene::Instance().ShowMessageBox("#MSG_ALREADY_RECV_COLLECT");
        return;
    }
    CRecvHeroBookRewardInfo request;
    request.m_nHeroCode = m_hHeroCode->hr_code;
    request.m_nHeroCostume = ToText(m_hHeroCode->m_nCostume);
    Send(&Server::RecvHeroBookReward, request,
         [this](const CRecvHeroBookRewardInfoResultData& reply) { OnRewarded(reply); });
}

void HeroBookPopupWindow::OnRewarded(const CRecvHeroBookRewardInfoResultData& reply) {
    SessionData& session = SessionData::Instance();
    session.UpdateItem(reply.ITEM_RESULT);
    // The reply may come without a stone record, and then the session keeps the one it has.
    if (reply.HERO_STONE) session.SetHeroStone({reply.HERO_STONE});
    MovingSprite::FlyMany(m_CoinReward->GetNode(), *TopMenu::Instance().m_CoinArea, "Icon_Gold");
    MovingSprite::FlyMany(m_CashReward->GetNode(), *TopMenu::Instance().m_CashArea, "Icon_MoonStone");
    AudioPlayer::Instance().GetItem();
    session.m_bCheckNewHero = false;
    // Comes after the session updates, because the close callback may rebuild entries from that
    // data.
    OnCloseWindow();
}

void HeroBookPopupWindow::OnCloseWindow() {
    // Runs on a plain close as well as after a reward, and before the base class closes the
    // window.
    Invoke(m_hDelegate);
    CWindow::OnCloseWindow();
}
