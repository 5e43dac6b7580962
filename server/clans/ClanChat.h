#pragma once

#include "server/clans/Clan.h"

namespace server {

/// A clan's chat, with its requests for hero stones.
class ClanChat {
public:
    ClanChat(World& world, Clan& clan);

    /// Lines that are written after this are dated then, rather than now.
    void Backdate(int64_t time) { m_nTime = time; }

    void Say(Player& speaker, const std::string& text);
    /// A line that each reader gets in their own language.
    void SayStock(Player& speaker, const std::string& stringId);
    /// A system line about a player, whose name fills the string's one place.
    void Announce(Player& subject, const std::string& stringId);
    void AnnounceSpoils(Player& sender);

    /// Takes the place of the player's earlier request.
    void Request(Player& asker, const HeroCode& hero);
    void WithdrawRequests(const Player& asker);
    Records<CClanChatData> OpenRequests() const;
    /// Counts one stone, and mails it to whoever asked. What it costs the giver is the caller's business.
    void Fill(CClanChatData& request, Player& giver);

    /// The lines written or changed after the cursor, the latest last.
    Records<CClanChatData> LinesAfter(int64_t cursor) const;

private:
    CClanChatData& Add(Player& speaker, const char* type, const std::string& text);
    void Stamp(CClanChatData& line);

    World& m_World;
    Clan& m_Clan;
    struct ChatLog& m_Log;
    int64_t m_nTime;
};

}  // namespace server
