#pragma once

#include "data/records/clan/CClanChatData.h"
#include "data/records/clan/CClanData.h"
#include "data/records/clan/CClanMemberData.h"
#include "engine/json/JsonMembers.h"

/// The player's clan with its members and chat, and the clans that could be joined.
struct ClanInfo {
    JSON_FIELDS(Shared<CClanData>, CLAN_INFO);
    JSON_FIELDS(OptionalList<Shared<CClanData>>, CLAN_LIST);
    JSON_FIELDS(OptionalList<Shared<CClanMemberData>>, CLAN_MEMBER_LIST);
    OptionalList<Shared<CClanChatData>> CLAN_CHAT_LIST = std::vector<Shared<CClanChatData>>();
    JSON_MEMBERS(CLAN_CHAT_LIST);
    /// When the player last asked the clan for stones.
    JSON_FIELDS(Text, CLAN_CHAT_LAST);
};
