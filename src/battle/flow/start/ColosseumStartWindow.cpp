/*
 * Shows the player's standing in the colosseum or the minor league, and leads through the list of
 * opponents into a fight. LoadColosseumInfo sends an action such as "GET", "REWARD" or
 * "ADD_COUNT", and ShowStanding fills the window from whatever reply comes, so these actions share
 * one path. The deck stays hidden until a standing has arrived. A chosen opponent passes the
 * balance check, PrepareDeck and InsistOnFullDeck before StartColosseumInfo asks the server, and
 * BeginBattle hands the reply to PlayDungeon.
 */
#include "battle/flow/start/ColosseumStartWindow.h"

#include "battle/flow/start/Opponent.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/TimeManager.h"
#include "data/rules/ColosseumRules.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/ArenaRequests.h"
#include "screens/economy/shop/points/SpecialShopWindow.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/social/colosseum/ColosseumListWindow.h"
#include "screens/social/ranking/RankingWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/help/HelpWindow.h"

REGISTER_COMPONENT(ColosseumStartWindow);

namespace {

// The rewards text is looked up first and then set into the description, along with the hour.
void ShowHelp(const char* titleId, const char* textId, const char* rewardsId) {
    MainScene::Instance().m_HelpWindow->ShowHelpWindow(
        GetString(titleId), GetString(textId, TimeManager::GetLocalHour(0), GetString(rewardsId)));
}

}  // namespace

void ColosseumStartWindow::Bind(Binder& layout) {
    BaseStartGameWindow::Bind(layout);
    // `m_hColosseumType` is bound from the layout too, and that is how one class serves both
    // leagues.
    BIND_FIELDS(layout, m_StartBtn, m_RewardBtn, m_CountLabel, m_PointLabel, m_RankLabel, m_hColosseumType);
    BIND_ACTIONS(layout, OnShowColosseumListWindow, OnRecvReward, OnAddFightCnt, ShowTopRankWindow, OnColosseumShop,
                 OnColosseumHelp, OnMinorLeagueHelp);
}

void ColosseumStartWindow::ShowColsseumStartWindow(OnClose onClose, bool continuePlay) {
    SessionData::Instance().m_CurrentColosseumType = m_hColosseumType;
    m_hDelegate = std::move(onClose);
    // Read in ShowStanding, which opens the list of opponents once the standing is there.
    m_bContinueMode = continuePlay;
    LoadColosseumInfo("GET");
    // Hidden until ShowStanding has a standing to show, because the deck is loaded there.
    m_HeroDeckControl->SetActive(false);
    ShowWindow();
}

void ColosseumStartWindow::ShowBaseWindow(int) {
    ShowWindow();
    RefreshColosseumInfo();
}

void ColosseumStartWindow::OnCloseWindow() {
    // Also reached when the first load fails. No deck has been loaded then, and LeaveDeck does
    // nothing.
    LeaveDeck();
    Invoke(m_hDelegate, *this);
    HideWindow();
}

void ColosseumStartWindow::LoadColosseumInfo(const std::string& act, Action onReply) {
    Send(&Server::ColosseumData, ColosseumListWindow::RequestFor(act),
         [this, act](const CColosseumDataInfoResultData& reply) { ShowStanding(reply, act); })
        .OnFailure([this](const CColosseumDataInfoData& failure) {
            // A failure of any action closes the window, not just that of the first load.
            ShowServerError(failure);
            OnCloseWindow();
        })
        .Finally([onReply = std::move(onReply)](const Shared<CColosseumDataInfoResult>&) { Invoke(onReply); });
}

void ColosseumStartWindow::ShowStanding(const CColosseumDataInfoResultData& reply, const std::string& act) {
    // Comes before the early return below, so that items paid without a standing still count.
    if (reply.ITEM_RESULT) SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
    // A reward is paid whether or not the standing came along with it.
    if (Util::ToInt(reply.REWARD_POINT, 0) > 0 && act != "REWARD_MAXRANK") {
        MainScene::Instance().ShowMessageBox(GetString("MSG_COLOSSEUM_REWARD", reply.REWARD_RANK, reply.REWARD_POINT,
                                                       Util::ToNumber(Util::ToLong(reply.REWARD_COIN, 0))));
    }
    if (!reply.COLOSSEUM_DATA || !reply.COLOSSEUM_DATA->MY_RANK) return;
    const CColosseumDataInfoResultData_MyRank& mine = *reply.COLOSSEUM_DATA->MY_RANK;
    // A reward still waiting blocks the start: unless `is_recv` is "1", the reward button shows in
    // place of the start button.
    m_StartBtn->SetActive(mine.is_recv == "1");
    m_RewardBtn->SetActive(mine.is_recv != "1");
    m_CountLabel->SetText(mine.cs_cnt);
    m_PointLabel->SetText(mine.cs_point);
    m_RankLabel->SetText(mine.cs_rank);
    // A rank that can't be read becomes -1, unlike the initial 1,000,000, which stands until a
    // standing has been loaded.
    m_nCurrentRank = Util::ToInt(mine.cs_rank, -1);
    m_nMaxRank = Util::ToInt(mine.cs_max_rank, -1);
    // The price of the next extra fight depends on this count, so each standing renews it before
    // OnAddFightCnt asks again.
    m_nFightsBought = Util::ToInt(mine.cs_cnt_buy, 0);
    m_HeroDeckControl->SetActive(true);
    RefreshColosseumInfo();
    // Last, when the deck from which a fight would start is in the row.
    if (m_bContinueMode) OnShowColosseumListWindow();
}

void ColosseumStartWindow::RefreshColosseumInfo() {
    // The mode never changes here after the first call, so later calls leave the noted serials
    // alone and unsaved edits still count as changes.
    SetHeroDeckInfo(m_hColosseumType);
    m_HeroDeckControl->CheckAutoDeckable();
}

void ColosseumStartWindow::OnShowColosseumListWindow() {
    m_ColosseumListWindow->ShowColosseumListWindow(WhileAlive([this](int64_t target) { OnStartColosseumWar(target); }));
}

void ColosseumStartWindow::OnStartColosseumWar(int64_t targetSid) {
    SessionData::Instance().m_ContinuePlayType = eContinuePlaySettingWindow::None;
    // The checks run in turn, and the request goes out after the last one passes. The target is
    // captured by value because the answer to the balance check may come after this method has
    // returned.
    m_HeroDeckControl->CheckDeckBalance(IfOK(WhileAlive([=, this] {
        if (PrepareDeck() && InsistOnFullDeck("#MSG_EMPTY_HERO_DECK_INFO")) StartColosseumInfo(targetSid);
    })));
}

void ColosseumStartWindow::StartColosseumInfo(int64_t targetSid) {
    CStartColosseumInfo request;
    request.m_nTargetSID = ToText(targetSid);
    // The request carries the row as it stands, so the fight doesn't depend on the deck having
    // been saved first.
    request.m_strHeroList = m_HeroDeckControl->GetHeroSIDArray();
    request.m_nCP = ToText(m_HeroDeckControl->GetCurrentCP());
    request.m_strMode = ToText(m_hColosseumType);
    Send(&Server::StartColosseum, request,
         [=, this](const CStartColosseumInfoResultData& start) { BeginBattle(start, targetSid); });
}

void ColosseumStartWindow::BeginBattle(const CStartColosseumInfoResultData& start, int64_t targetSid) {
    Log::Info("{}", start.RESULT);
    TakeOpponent(start);
    // The opponent's serial goes where the boss war passes its level.
    PlayDungeon::Instance().Init(m_hColosseumType, targetSid, 1);
    PlayDungeon::Instance().SetOpponentInfo_Colosseum(start);
    // The list lies over this window and is closed along with it. HideWindow leaves the close
    // delegate uncalled, as the player is going into battle.
    m_ColosseumListWindow->OnCloseWindow();
    HideWindow();
}

void ColosseumStartWindow::OnAddFightCnt() {
    MainScene::Instance().Confirm(GetString("MSG_COLOSSEUM_BUYCNT", ColosseumRules::ExtraFightPrice(m_nFightsBought)),
                                  WhileAlive([this] { LoadColosseumInfo("ADD_COUNT"); }));
}

void ColosseumStartWindow::ShowTopRankWindow() {
    // Sent directly, not through LoadColosseumInfo, so the ranking neither touches the standing on
    // show nor closes the window on a failure.
    Send(&Server::ColosseumData, ColosseumListWindow::RequestFor("TOP_RANK"),
         [](const CColosseumDataInfoResultData& reply) {
             if (!reply.COLOSSEUM_DATA) return;
             MainScene::Instance().m_RankingWindow->ShowRankingWindow(reply.COLOSSEUM_DATA->RANK_LIST, {},
                                                                      "LABEL_COUNT_POINTS", "LABEL_RANKING",
                                                                      "LABEL_HERO_SORT_LV", "LABEL_DUNGEON_REWARD");
         });
}

void ColosseumStartWindow::OnColosseumShop() {
    const auto shop =
        m_hColosseumType == eGameType::MinorPVP ? eSpecialShopType::MinorLeague : eSpecialShopType::Colosseum;
    // The balance is read back from the label, which the shop also updates, so a second visit
    // starts from what was left. Text that isn't a number gives -1.
    MainScene::Instance().m_SpecialShopWindow->ShowSpecialShopWindow(shop, {},
                                                                     Util::ToInt(m_PointLabel->GetText(), -1));
}

void ColosseumStartWindow::OnColosseumHelp() {
    ShowHelp("LABEL_COLOSSEUM", "LABEL_COLOSSEUM_INFO_DESC", "LABEL_COLOSSEUM_REWARD");
}

void ColosseumStartWindow::OnMinorLeagueHelp() {
    ShowHelp("LABEL_MINORLEAGUE", "LABEL_MINOR_INFO_DESC", "LABEL_MINOR_REWARD");
}
