/*
 * Shows what the next dig yields and costs, sends the dig to the server and plays the wagon's
 * animation. UpdatePrice computes its labels afresh from the session, so it runs on opening and
 * again once a reply has been stored. Work plays the dig and falls back to Sleep when it
 * completes. One static delegate, shared by all windows of this class, lets another screen redraw
 * after a dig.
 */
#include "screens/economy/village/GoldMineWindow.h"

#include "data/TimeManager.h"
#include "data/rules/MineRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/VillageModes.h"
#include "screens/economy/village/Village.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(GoldMineWindow);

void GoldMineWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_TitleLabel, m_CoinLabel, m_CashPriceLabel, m_CurrentCoinLabel, m_ResetTimeLabel, m_PriceArea,
                m_FreeArea, m_WagonAnimator, m_SleepMakr, m_GoldEffectArea);
    BIND_ACTIONS(layout, OnBuyGold);
}

void GoldMineWindow::SetChangeDelegate(CWindow& screen, Action redraw) {
    // The delegate is static and may run after the screen was closed, so it checks the screen
    // before each redraw.
    m_ChangeDelegate = [window = Ref<CWindow>(screen), redraw = std::move(redraw)] {
        if (window && window->IsVisible()) redraw();
    };
}

void GoldMineWindow::ShowGoldMineWindow() {
    // Puts the wagon and the sleep mark in a known state, whatever the last visit left playing.
    Sleep();
    m_ResetTimeLabel->SetText(GetString("MSG_RESET_COUNT_TIME", TimeManager::GetLocalHour(0)));
    UpdatePrice();
    ShowWindow();
}

void GoldMineWindow::UpdatePrice() {
    SessionData& session = SessionData::Instance();
    const auto mine = Village::Building(eVillageCode::GoldMine);
    const int level = mine ? Util::ToInt(mine->vl_level, -1) : 0;
    m_TitleLabel->SetText(GetString(level < 1 ? "LABEL_GOLD_MINE_LV0" : "LABEL_GOLD_MINE_LV", level));

    // Without a building the yield is kUnbuiltYield, so level 0 has a figure to show as well.
    const int yield = Village::ValueOf(eVillageCode::GoldMine, MineRules::kUnbuiltYield);
    const int digs = MineRules::DigsToday(*session.GetVillageData(), TimeManager::GetMidnightTimestamp());
    m_CoinLabel->SetText(fmt::format("+{}", MineRules::Coins(yield, digs, session.GetEventRatio(MineRules::kEvent))));

    const int price = MineRules::Price(digs);
    // Exactly one of the two areas is active: a price of 0 shows the free one.
    m_PriceArea->SetActive(price > 0);
    m_FreeArea->SetActive(price <= 0);
    m_CashPriceLabel->SetText(ToText(price));
    m_CurrentCoinLabel->SetText(Util::ToNumber(session.PLAYER_INFO->COIN()));
}

void GoldMineWindow::OnBuyGold() {
    Village::Ask(*this, Village::Request(VillageModes::kDig, "0", "0"), [this](const Village::Yield& reply) {
        // The session must hold the new items before UpdatePrice and the delegate read from it.
        // Ask has already stored any new village data, from which today's digs are counted.
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        SessionData::Instance().SetQuestInfo(reply.QUEST_INFO);
        UpdatePrice();
        Work();
        Invoke(m_ChangeDelegate);
    });
}

void GoldMineWindow::Sleep() {
    m_WagonAnimator->Play("Sleep");
    m_SleepMakr->SetActive(true);
}

void GoldMineWindow::Work() {
    m_WagonAnimator->SetOnEvent([this](const std::string& event, float) {
        if (event == "Hit") AudioPlayer::Instance().Mining();
        if (event == "Mine") ShowGoldEffect();
    });
    m_WagonAnimator->SetOnComplete([this](const std::string&) { Sleep(); });
    m_WagonAnimator->PlayFromFrame("Construct", 1);
    m_SleepMakr->SetActive(false);
}

void GoldMineWindow::ShowGoldEffect() {
    AudioPlayer::Instance().UseGoldMine();
    Layouts::Instantiate("Effect/GoldEffect", *m_GoldEffectArea);
}
