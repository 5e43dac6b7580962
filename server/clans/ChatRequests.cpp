/*
 * Handles what a member does in the clan chat: say something, ask for a hero's stones, or give one
 * to somebody who asked. SendChatMessage finds the clan through RequireClan, carries out one of
 * the three modes on a ClanChat, and answers with the lines that are newer than the client's
 * cursor. ReadChat builds the same chat part for a caller that already has the clan.
 */
#include "server/clans/ChatRequests.h"

#include "data/tables/CodeTables.h"
#include "server/clans/ClanChat.h"
#include "server/clans/TypedText.h"
#include "server/frame/Handler.h"

namespace server {
namespace {

/// Kept with the player, so that changing clans does not end the wait.
struct StoneRequest {
    static constexpr const char* kName = "stone-request";
    int64_t madeAt = 0;
    JSON_MEMBERS(madeAt);
};

// Day 0 gives 3, day 3 gives 6 and day 4 wraps round to 0. With a Thursday as day 0, Monday is 0
// and Sunday is 6.
int Weekday(int64_t time) {
    constexpr int kWeekdayOfEpoch = 3;
    return static_cast<int>((GameDay::DaysBetween(0, time) + kWeekdayOfEpoch) % 7);
}

template <class Payload>
Payload ChatReply(Player& player, const ClanChat& chat, int64_t cursor) {
    Payload reply;
    reply.CLAN_CHAT_LIST = chat.LinesAfter(cursor);
    reply.CLAN_CHAT_DATE = ToText(Weekday(player.Now()));
    // Stays 0 for a player who has never asked.
    reply.CLAN_CHAT_LAST = ToText(player.State<StoneRequest>().madeAt);
    return reply;
}

void AskForStones(Player& player, ClanChat& chat, int heroCode) {
    const auto hero = player.Tables().GetHeroCode(heroCode);
    // The hero must be in the tables, and the player must already have a stone record for it.
    Require(hero && FindBy(player.HeroStones(), &CHeroStoneData::hr_code, heroCode));
    Require(heroCode < HeroRules::kFirstLeaderCode || Weekday(player.Now()) == ClanRules::kSunday,
            "IDS_ERROR_CLAN_LEADER_DAY");
    int64_t& madeAt = player.State<StoneRequest>().madeAt;
    // With madeAt still 0 a first request passes. Later ones pass from the moment that the full
    // wait is over. The time is set only after every check, so a refused request does not start a
    // new wait.
    Require(player.Now() - madeAt >= ClanRules::kRequestWait, "IDS_ERROR_CLAN_REQUEST_WAIT");
    madeAt = player.Now();
    chat.Request(player, *hero);
}

void GiveStone(Player& player, ClanChat& chat, int64_t lineSerial) {
    // Only open requests are searched, so one that was filled or withdrawn in the meantime is
    // refused as closed.
    const auto request = FindBy(chat.OpenRequests(), &CClanChatData::cc_sid, lineSerial);
    Require(request != nullptr, "IDS_ERROR_CLAN_REQUEST_CLOSED");
    Require(AsLong(request->mb_sid) != player.Serial());
    player.Goods().ChargeHeroStones(AsInt(request->cc_req_value), 1);
    player.Goods().Give(eItemType::Stone, ClanRules::kGiftStones);
    player.Goods().Give(eItemType::Coin, ClanRules::kGiftCoins);
    chat.Fill(*request, player);
}

CSendChatMessageInfoResultData SendChatMessage(Player& player, const CSendChatMessageInfo& request) {
    ClanChat chat(player.GetWorld(), RequireClan(player, request.m_nClanSID));
    if (request.m_strMode == "SEND_MSG") {
        Require(!request.m_strMessage.IsEmpty());
        chat.Say(player, RequireLine(request.m_strMessage, ClanRules::kMaxChatLength));
    } else if (request.m_strMode == "REQ_ITEM") {
        AskForStones(player, chat, RequireInt(request.m_nItemCode));
    } else {
        Require(request.m_strMode == "SEND_ITEM");
        // The same field that holds a hero code for "REQ_ITEM" holds the serial of the request's
        // chat line here.
        GiveStone(player, chat, RequireLong(request.m_nItemCode));
    }
    // Read after the action, so the reply already holds the line that was just added or changed.
    auto reply = ChatReply<CSendChatMessageInfoResultData>(player, chat, RequireLong(request.m_strExtra));
    reply.ITEM_RESULT = player.Goods().Result();
    return reply;
}

const Handler kSendChatMessage(&SendChatMessage);

}  // namespace

CClanInfoInfoResultData ReadChat(Player& player, Clan& clan, int64_t cursor) {
    return ChatReply<CClanInfoInfoResultData>(player, ClanChat(player.GetWorld(), clan), cursor);
}

}  // namespace server
