/*
 * Runs the chat tab from fetch to display. Opening the tab, sending a text or sticker, asking for
 * a hero and giving a stone all call the server, and their replies meet in TakeChat, which merges
 * the new lines into the session's list and redraws it. The session's m_nCurrentChatDate marks how
 * far the stored lines reach: it goes out with these requests and moves on with the replies. A
 * separate routine keeps the request button in step with the wait.
 */
#include "screens/social/clans/chat/ClanChatView.h"

#include "data/TimeManager.h"
#include "data/rules/ClanRules.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/book/HeroBookWindow.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/chat/ChatLines.h"
#include "screens/social/clans/chat/ClanChatItemCtrl.h"
#include "screens/social/clans/chat/ClanChatListScroller.h"
#include "screens/social/clans/chat/ClanStickerWindow.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "shell/MainScene.h"
#include "shell/widgets/SimpleTabButton.h"
#include "shell/widgets/UIButtonHelper.h"

REGISTER_COMPONENT(ClanChatView);

void ClanChatView::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_hClanChatList, m_MessageInput, m_RequestButton, m_RequestTitleLabel, m_RequestTimeLabel,
                m_RequetButtonIcon, m_CheckOrbRequest, m_SundayEffect, m_RequestIcon, m_SendButton);
    BIND_ACTIONS(layout, OnSendChatMessage, OnSelectSticker, OnSendHeroRequest, OnFilter, ShowSendState);
}

// The tab is made visible in ShowChatList, once the reply is in. ForgetOtherChat has to run before
// the request is built, since it may reset the date that the request carries.
void ClanChatView::ShowClanChatView() {
    ForgetOtherChat();
    m_MessageInput->SetLimit(ClanRules::kMaxChatLength);
    ShowSendState();
    CClanInfoInfo request = ClanScreens::InfoRequest("CHAT_LIST");
    request.m_nTargetSID = ToText(SessionData::Instance().m_nCurrentChatDate);
    Send(&Server::ClanInfo, request, [this](const CClanInfoInfoResultData& reply) { TakeChat(reply, true); })
        .While(*this)
        .OnFailure(&ClanScreens::ShowClanError);
}

void ClanChatView::HideClanChatView() {
    ClanScreens::Hub().m_Tab_Chat->SetEnable(false);
    SetActive(false);
}

// Drops the stored lines when the player or the clan has changed since the last visit. Member 7 in
// clan 12 gives the key `7/12`; after a move to clan 15 it is `7/15`, so the list is emptied and
// the date set to 0.
void ClanChatView::ForgetOtherChat() {
    SessionData& session = SessionData::Instance();
    const std::string owner = fmt::format("{}/{}", session.PLAYER_INFO->mb_sid, session.PLAYER_INFO->pl_clan);
    if (std::exchange(m_strChatOwner, owner) == owner) return;
    session.CLAN_INFO->CLAN_CHAT_LIST.clear();
    session.m_nCurrentChatDate = 0;
}

template <class Reply>
void ClanChatView::TakeChat(const Reply& reply, bool resetScroll) {
    SessionData& session = SessionData::Instance();
    ClanInfo& stored = *session.CLAN_INFO;
    // Has to be tested before the date moves on below: with no date yet, the reply replaces the
    // list instead of adding to it.
    if (session.m_nCurrentChatDate <= 0) stored.CLAN_CHAT_LIST.clear();
    ChatLines::Merge(stored.CLAN_CHAT_LIST, reply.CLAN_CHAT_LIST);
    // A reply without lines leaves the date as it was.
    if (!reply.CLAN_CHAT_LIST.empty())
        session.m_nCurrentChatDate = Util::ToLong(reply.CLAN_CHAT_LIST.back()->cc_update, 0);
    stored.CLAN_CHAT_LAST = reply.CLAN_CHAT_LAST;
    m_nLastRequestDateTime = Util::ToLong(reply.CLAN_CHAT_LAST, 0);
    m_bSunday = Util::ToInt(reply.CLAN_CHAT_DATE, 0) >= ClanRules::kSunday;
    ShowChatList(resetScroll);
}

void ClanChatView::ShowChatList(bool resetScroll) {
    ClanScreens::Hub().RefreshButtonsSetting();
    ClanScreens::Hub().m_Tab_Chat->SetEnable(true);
    SetActive(true);
    RestartRoutine(&ClanChatView::UpdateRquetButtonProcess);
    m_RequestTitleLabel->SetColor(m_bSunday ? Color::Yellow : Color::White);
    m_RequestIcon->SetColor(m_bSunday ? Color::Yellow : Color::White);
    // Init takes up the present state of the filter toggle and goes to the end; SetListData keeps
    // the place and the filter that the last Init was given.
    resetScroll ? m_hClanChatList->Init(m_CheckOrbRequest->IsOn()) : m_hClanChatList->SetListData();
}

// Zero or less means that a new request is allowed. Were the wait 600, a request made at 1000
// would leave 400 at time 1200 and nothing from 1600 on.
int64_t ClanChatView::RequestWaitLeft() const {
    return m_nLastRequestDateTime + ClanRules::kRequestWait - TimeManager::GetCurrentTimestamp();
}

Routine ClanChatView::UpdateRquetButtonProcess() {
    for (;;) {
        const bool isWaiting = IsRequestTime();
        m_RequestButton->SetEnabled(!isWaiting);
        m_RequestTitleLabel->SetActive(!isWaiting);
        m_RequetButtonIcon->SetActive(!isWaiting);
        m_SundayEffect->SetActive(m_bSunday && !isWaiting);
        m_RequestTimeLabel->SetActive(isWaiting);
        if (isWaiting) m_RequestTimeLabel->SetText(Util::ToTimeFormat(RequestWaitLeft(), "AUTO"));
        co_await Seconds(0.5f);
    }
}

// What `itemCode` holds depends on the mode: the hero's code for REQ_ITEM, the serial of the
// answered chat line for SEND_ITEM, and 0 for SEND_MSG.
void ClanChatView::SendChatMessageInfo(const Text& mode, const Text& message, int64_t itemCode, Action onSent) {
    CSendChatMessageInfo request;
    request.m_strMode = mode;
    request.m_strMessage = message;
    request.m_nItemCode = ToText(itemCode);
    request.m_strExtra = ToText(SessionData::Instance().m_nCurrentChatDate);
    request.m_nClanSID = SessionData::Instance().PLAYER_INFO->pl_clan;
    Send(&Server::SendChatMessage, request,
         [=, this, onSent = std::move(onSent)](const CSendChatMessageInfoResultData& reply) {
             if (reply.ITEM_RESULT) SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
             // After a gift the list stays where it is, at the request just answered; the other
             // modes jump to the newest line.
             TakeChat(reply, mode != "SEND_ITEM");
             Invoke(onSent);
         })
        .While(*this);
}

void ClanChatView::SendChatMessage(const Text& message) {
    SendChatMessageInfo("SEND_MSG", message, 0);
    // With the filter left on, the list would show requests only, and the message just sent would
    // be missing from it.
    m_CheckOrbRequest->SetOn(false);
}

void ClanChatView::OnSendChatMessage() {
    if (m_MessageInput->Value().empty()) return;
    SendChatMessage(m_MessageInput->Value());
    m_MessageInput->SetValue("");
    m_MessageInput->SetFocus(false);
}

// An empty input sends nothing, so the send button is greyed until there is something to send.
void ClanChatView::ShowSendState() {
    m_SendButton->SetEnable(!m_MessageInput->Value().empty());
}

void ClanChatView::OnSelectSticker() {
    // A sticker travels as an ordinary message: number 3 is sent as `$3`.
    MainScene::Instance().m_ClanStickerWindow->ShowClanStickerWindow(
        WhileAlive([this](int sticker) { SendChatMessage("$" + ToText(sticker)); }));
}

void ClanChatView::OnSendHeroRequest() {
    if (IsRequestTime()) return;
    // Runs when the hero book closes, with or without a choice: the hub comes back in both cases,
    // but a request goes out only if a hero was selected.
    const auto onClose = [this](HeroBookWindow& book) {
        ClanScreens::Hub().ShowWindow();
        RestartRoutine(&ClanChatView::UpdateRquetButtonProcess);
        if (book.m_hSelectedHero) SendChatMessageInfo("REQ_ITEM", "", book.m_hSelectedHero->hr_code_i());
    };
    const eHeroBookMode mode = m_bSunday ? eHeroBookMode::SelectAll : eHeroBookMode::SelectNormal;
    MainScene::Instance().m_HeroBookWindow->ShowHeroBookWindow(WhileAlive(onClose), mode);
    ClanScreens::Hub().HideWindow();
}

void ClanChatView::OnFilter() {
    ShowChatList(true);
}

void ClanChatView::SendHeroOrb(int64_t chatSerial, Action onGiven) {
    SendChatMessageInfo("SEND_ITEM", "", chatSerial, std::move(onGiven));
}

// The places and the hero code are read now and passed by value, since the routine goes on across
// its pauses, when the bubble may have changed.
void ClanChatView::ShowGiveOrbEffect(const ClanChatItemCtrl& bubble) {
    StartRoutine(&ClanChatView::ShowGiveOrbEffectProcess, bubble.m_HeroSprite->GetNode().WorldPosition(),
                 bubble.m_RequestLabel->GetNode().WorldPosition(), bubble.m_nHeroCode);
}

Routine ClanChatView::ShowGiveOrbEffectProcess(Vec2 heroPlace, Vec2 labelPlace, int heroCode) {
    constexpr float kPause = 0.3f;
    Node& parent = ClanScreens::Hub().GetNode();
    SessionData::ShowAddItemCount(ClanRules::kGiftStones, "Icon_TobbleStone", heroPlace, parent, 0);
    co_await Seconds(kPause);
    SessionData::ShowAddItemCount(ClanRules::kGiftCoins, "Icon_Gold", labelPlace, parent, -20);
    co_await Seconds(kPause);
    SessionData::ShowAddItemCount(ClanRules::GiftPoints(heroCode), "Icon_Achieve", labelPlace, parent, -40);
}
