#pragma once

#include <cstdint>
#include <string>

#include "protocol/requests/ClanRequests.h"

class ClanWindow;
class Sprite;

/// What the clan screens have in common.
namespace ClanScreens {

ClanWindow& Hub();
/// The player's clan as it was last loaded.
const CClanData& OwnClan();
bool IsPlayer(const Text& memberSerial);
/// The stored member of that serial, or nothing.
Shared<CClanMemberData> GetClanMemberData(int64_t memberSerial);
/// The player among the stored members, or nothing.
Shared<CClanMemberData> PlayerMember();

/// A `claninfo` request about the player's clan.
CClanInfoInfo InfoRequest(const Text& mode, const Text& act = "");

std::string IconOf(const CClanData& clan);
void ShowCrest(Sprite& border, Sprite& icon, const CClanData& clan);
/// The frame of a list's row; the player's own stands out.
const char* RowFrame(bool isOwn);

/// Back to the lobby, as a player without a clan.
void LeaveClanScreens();
/// Whether the refusal says that the player is no longer in the clan.
bool IsExpelled(const ReplyError& failure);
/// Shows a refusal, over the lobby if the player is no longer in the clan.
void ShowClanError(const ReplyError& failure);

}  // namespace ClanScreens
