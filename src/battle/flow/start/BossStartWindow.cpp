/*
 * Loads the state of the boss war, shows it beside the deck, and starts the fight.
 * GetBossWarInfoInfo keeps the reply in m_hBossWarInfo and notes the boss in the session, from
 * which BossMode picks the deck and the dungeon; RefreshBossArena and the methods it calls read
 * that reply, so a load must have succeeded first. Claiming the reward, reviving and opening the
 * ranking load the state again and then redraw. A start passes through CanStart and StartBossInfo
 * to BeginBattle, which copies the server's values into the session before PlayDungeon takes over.
 */
#include "battle/flow/start/BossStartWindow.h"

#include "battle/flow/window/PlayDungeon.h"
#include "data/TimeManager.h"
#include "data/rules/BossWarRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/BossWarRequests.h"
#include "screens/economy/shop/points/SpecialShopWindow.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/social/ranking/RankingWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/help/HelpWindow.h"
#include "startup/ads/MobileADManager.h"

REGISTER_COMPONENT(BossStartWindow);

namespace {

int64_t Number(const Text& field) {
    // A field that isn't a number gives -1, which the real value 0 can't be confused with.
    return Util::ToLong(field, -1);
}

void NoteBoss(const CBossWar_BOSWAR_INFO& war) {
    // Zero is Hades, and any other value counts as Poseidon.
    SessionData::Instance().m_hBossType = Number(war.bw_type) == 0 ? eBossCharacter::Hades : eBossCharacter::Poseidon;
}

bool IsPoseidon() {
    return SessionData::Instance().m_hBossType == eBossCharacter::Poseidon;
}

eGameType BossMode() {
    return IsPoseidon() ? eGameType::BOSS_DUNGEON_POSEIDON : eGameType::BOSS_DUNGEON_HADES;
}

}  // namespace

void BossStartWindow::Bind(Binder& layout) {
    BaseStartGameWindow::Bind(layout);
    BIND_FIELDS(layout, m_ProgressLabel, m_BossPointLabel, m_DamageLabel, m_RankLabel, m_RevivalLabel, m_ConditionLabel,
                m_RewardButton, m_StartButton, m_StartButtonSet1, m_StartButtonSet2, m_BosswarIcon_Hades,
                m_BosswarIcon_Poseidon);
    BIND_ACTIONS(layout, OnStartBossWar, OnStartBossWarWithJump, OnReceiveBossReward, OnRevival, OnTopRank, OnBossShop,
                 OnShowBossHelp);
}

void BossStartWindow::ShowBossStartWindow(Action onInit, OnWindow onClose) {
    // Stored before the load, since a failed load calls it.
    m_hCloseDelegate = std::move(onClose);
    MobileADManager::Instance().HideAdmobBanner();
    GetBossWarInfoInfo("", [this, onInit = std::move(onInit)] {
        Invoke(onInit);
        ShowBaseWindow(0);
    });
}

void BossStartWindow::ShowBaseWindow(int) {
    ShowWindow();
    RefreshBossArena();
}

// The deck is saved while it is still loaded. The caller's delegate then decides where to go, in
// place of the lobby that the base class opens.
void BossStartWindow::OnCloseWindow() {
    LeaveDeck();
    Invoke(m_hCloseDelegate, *this);
    HideWindow();
}

void BossStartWindow::GetBossWarInfoInfo(const std::string& mode, Action onLoaded) {
    CBossWarInfoInfo request;
    request.m_strMode = mode;
    Send(&Server::BossWarInfo, request,
         [this, onLoaded = std::move(onLoaded)](const Shared<CBossWarInfoInfoResultData>& reply) {
             // Items are taken over even if the reply brings no war, as the request may have
             // changed them.
             if (reply->ITEM_RESULT) SessionData::Instance().UpdateItem(reply->ITEM_RESULT);
             // Without a war the previous reply stays in place, and `onLoaded` doesn't run.
             if (!reply->BOSSWAR_INFO) return;
             m_hBossWarInfo = reply;
             // Has to come before `onLoaded`, because the redraw chooses deck, icon and texts by
             // the noted boss.
             NoteBoss(*reply->BOSSWAR_INFO);
             onLoaded();
         })
        .OnFailure([this, mode](const CBossWarInfoInfoData& failure) {
            ShowServerError(failure);
            // An empty mode is a plain load, without which the window has nothing to show, so it
            // closes. After a failed "REVIVAL" or "FULL" it stays open with the state it had.
            if (!mode.empty()) return;
            HideWindow();
            Invoke(m_hCloseDelegate, *this);
        });
}

void BossStartWindow::RefreshBossArena() {
    // Before the deck is drawn, which shows the wounds.
    if (std::exchange(m_hBossWarInfo->BOSSWAR_RESET, "0") == "1") SessionData::Instance().ResetHeroHPSP();
    SetHeroDeckInfo(BossMode());
    m_HeroDeckControl->CheckAutoDeckable();
    ShowProgress();
    ShowButtons();
    ShowBoss();
}

void BossStartWindow::ShowProgress() {
    SessionData& session = SessionData::Instance();
    const CBossWar_BOSWAR_INFO& war = *m_hBossWarInfo->BOSSWAR_INFO;
    // Kept in the session as well, where BeginBattle later replaces it with the figure from the
    // start reply.
    session.m_nBosswarDamage = Number(war.bw_damage);
    m_ProgressLabel->SetText(war.bw_level);
    m_BossPointLabel->SetText(Util::ToNumber(Number(session.PLAYER_INFO->pl_bosspoint)));
    m_RankLabel->SetText(m_hBossWarInfo->BOSSWAR_RANK_MY);
    m_DamageLabel->SetText(Util::ToCount(session.m_nBosswarDamage, "LABEL_COUNT_THOUSANDS"));
}

void BossStartWindow::ShowButtons() {
    const CBossWar_BOSWAR_INFO& war = *m_hBossWarInfo->BOSSWAR_INFO;
    m_RevivalLabel->SetText(
        fmt::format("{} ({}/{})", GetString("LABEL_BOSSWAR_RIVIVAL"), war.bw_rivival, BossWarRules::kRevivalsPerDay));
    // Of the two button sets exactly one shows: the plain start, or the start with the jump beside
    // it.
    const bool canJump = BossWarRules::CanJump(Number(war.bw_level), Number(war.bw_damage), Number(war.bw_maxlevel),
                                               Number(war.bw_maxdamage));
    m_StartButtonSet1->SetActive(!canJump);
    m_StartButtonSet2->SetActive(canJump);
    // While `bw_open` is "0", the reward button takes the place of the start button.
    m_RewardButton->SetActive(war.bw_open == "0");
    m_StartButton->SetActive(war.bw_open != "0");
}

void BossStartWindow::ShowBoss() {
    m_BosswarIcon_Hades->SetActive(!IsPoseidon());
    m_BosswarIcon_Poseidon->SetActive(IsPoseidon());
    m_DungeonTitle->SetText(GetString(IsPoseidon() ? "LABEL_POSEIDON" : "LABEL_HADES"));
    m_ConditionLabel->SetText(GetString(IsPoseidon() ? "LABEL_BOSSWAR_CONDITION2" : "LABEL_BOSSWAR_CONDITION1"));
}

bool BossStartWindow::CanStart() {
    // PrepareDeck goes first and reports its own problem, so the player doesn't get the message
    // about a short deck on top of it.
    return PrepareDeck() && InsistOnFullDeck("#MSG_EMPTY_HERO_DECK_BOSS");
}

void BossStartWindow::OnStartBossWar() {
    if (CanStart()) StartBossInfo("");
}

void BossStartWindow::OnStartBossWarWithJump() {
    if (!CanStart()) return;
    const CBossWar_BOSWAR_INFO& war = *m_hBossWarInfo->BOSSWAR_INFO;
    // Damage is counted in thousands, hence the factor: a `bw_maxdamage` of 250 is announced as
    // 250,000, in the form that ToUnit gives it.
    MainScene::Instance().Confirm(
        GetString("MSG_SPEEDUP_BOSSWAR", war.bw_maxlevel, Util::ToUnit(Number(war.bw_maxdamage) * 1000)),
        WhileAlive([this] { StartBossInfo("JUMP"); }));
}

// `type` is empty for a plain start and "JUMP" for one that skips ahead.
void BossStartWindow::StartBossInfo(const std::string& type) {
    CStartBossWarInfo request;
    request.m_strHeroList = m_HeroDeckControl->GetHeroSIDArray();
    request.m_strMode = ToText(BossMode());
    request.m_nCP = ToText(m_HeroDeckControl->GetCurrentCP());
    request.m_strType = type;
    Send(&Server::StartBossWar, request, [this](const CStartBossWarInfoResultData& start) {
        if (start.BOSSWAR_INFO) BeginBattle(start);
    });
}

void BossStartWindow::BeginBattle(const CStartBossWarInfoResultData& start) {
    SessionData& session = SessionData::Instance();
    // Wounds carry over between fights, so the heroes take the health and skill points that the
    // server holds. Heroes whom the session doesn't know are passed over.
    for (const auto& carried : start.HERO_LIST) {
        const auto hero = session.GetHeroData(Number(carried->hr_sid));
        if (!hero) continue;
        hero->hr_hp = carried->hr_hp;
        hero->hr_sp = carried->hr_sp;
    }
    const CBossWar_BOSWAR_INFO& war = *start.BOSSWAR_INFO;
    session.m_strBossWarHashID = war.bw_id;
    session.m_nBosswarDamage = Number(war.bw_damage);
    session.m_strBossHP = war.bw_hp;
    // The boss is noted again from this reply, and before BossMode is asked below, so that the
    // dungeon matches the war that the server started.
    NoteBoss(war);
    if (start.ITEM_RESULT) session.UpdateItem(start.ITEM_RESULT);

    // Comes after the session has received the new damage.
    PlayDungeon::Instance().UpdateBossDamage();
    PlayDungeon::Instance().Init(BossMode(), Number(war.bw_level), 1);
    // Hides without OnCloseWindow, so the close delegate doesn't run on the way into battle.
    HideWindow();
}

void BossStartWindow::OnReceiveBossReward() {
    CBossWarRewardInfo request;
    Send(&Server::BossWarReward, request, [](const CBossWarRewardInfoResultData& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        SessionData::Instance().ResetHeroHPSP();
        MainScene::Instance().ShowMessageBox(GetString("MSG_GET_BOSS_POINT", reply.BOSSWAR_ADD_POINT));
    }).Finally([this](const Shared<CBossWarRewardInfoResult>& reply) {
        // The new state decides whether the start or the reward button shows, so it is loaded
        // again after the claim.
        if (reply) GetBossWarInfoInfo("", [this] { RefreshBossArena(); });
    });
}

void BossStartWindow::OnRevival() {
    const auto onRevived = [this] {
        RefreshBossArena();
        // The deck is filled after the redraw, since the redraw loads the row anew.
        OnAutoSelect();
    };
    MainScene::Instance().Confirm(GetString("MSG_BOSSWAR_RIVIVAL", BossWarRules::kRevivalPrice),
                                  WhileAlive([=, this] { GetBossWarInfoInfo("REVIVAL", onRevived); }));
}

void BossStartWindow::OnTopRank() {
    GetBossWarInfoInfo("FULL", [this] {
        // The day may have changed, and the boss with it.
        RefreshBossArena();
        MainScene::Instance().m_RankingWindow->ShowRankingWindow(m_hBossWarInfo->BOSSWAR_RANK_LIST, {},
                                                                 "LABEL_COUNT_THOUSANDS", "LABEL_DAMAGE_RANKING",
                                                                 "LABEL_HERO_SORT_LV", "LABEL_DAMAGE");
    });
}

void BossStartWindow::OnBossShop() {
    // Points may have been spent in the shop; the redraw on its closing reads the balance from the
    // session again.
    MainScene::Instance().m_SpecialShopWindow->ShowSpecialShopWindow(
        eSpecialShopType::Boss, [this](SpecialShopWindow&) { RefreshBossArena(); },
        Util::ToInt(SessionData::Instance().PLAYER_INFO->pl_bosspoint, -1));
}

void BossStartWindow::OnShowBossHelp() {
    MainScene::Instance().m_HelpWindow->ShowHelpWindow(
        GetString("LABEL_BOSS_REWARD"), GetString("LABEL_BOSS_REWARD_DESC", TimeManager::GetLocalHour(0)));
}
