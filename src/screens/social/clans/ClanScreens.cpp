/*
 * Gives the clan screens shared access to the session's clan data, a common look for crests and
 * rows, and one way out for a player who has lost the clan. The lookups read what was last loaded
 * and send nothing themselves.
 */
#include "screens/social/clans/ClanScreens.h"

#include "data/SessionData.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"

namespace ClanScreens {

ClanWindow& Hub() {
    return *MainScene::Instance().m_hClanWindow;
}

const CClanData& OwnClan() {
    // Both pointers are followed unchecked, so the clan must have been loaded before this is
    // called.
    return *SessionData::Instance().CLAN_INFO->CLAN_INFO;
}

bool IsPlayer(const Text& memberSerial) {
    return memberSerial == SessionData::Instance().PLAYER_INFO->mb_sid;
}

Shared<CClanMemberData> GetClanMemberData(int64_t memberSerial) {
    for (const auto& member : SessionData::Instance().CLAN_INFO->CLAN_MEMBER_LIST) {
        if (Util::ToLong(member->mb_sid, -1) == memberSerial) return member;
    }
    return nullptr;
}

Shared<CClanMemberData> PlayerMember() {
    return GetClanMemberData(Util::ToLong(SessionData::Instance().PLAYER_INFO->mb_sid, -1));
}

CClanInfoInfo InfoRequest(const Text& mode, const Text& act) {
    CClanInfoInfo request;
    request.m_strMode = mode;
    request.m_strAct = act;
    // The serial comes from the player's record, not from OwnClan, so a request can be built
    // before the clan is loaded.
    request.m_nClanSID = SessionData::Instance().PLAYER_INFO->pl_clan;
    return request;
}

std::string IconOf(const CClanData& clan) {
    return "Stone_" + clan.cl_icon.Str();
}

void ShowCrest(Sprite& border, Sprite& icon, const CClanData& clan) {
    // The border follows from the clan's points, the icon from its own setting.
    border.SetSprite(SessionData::GetClanGradeSprite(Util::ToInt(clan.cl_point, -1)));
    icon.SetSprite(IconOf(clan));
}

const char* RowFrame(bool isOwn) {
    return isOwn ? "ButtonType01" : "Border_Info";
}

void LeaveClanScreens() {
    // "0" means no clan. It is set first, so that whatever the lobby reads on the way back already
    // finds a player without one.
    SessionData::Instance().PLAYER_INFO->pl_clan = "0";
    MainScene::Instance().ResetLayout();
    MainLobby::Return();
}

bool IsExpelled(const ReplyError& failure) {
    return failure.ERROR_CODE == "IDS_ERROR_CLAN_MEMBER";
}

void ShowClanError(const ReplyError& failure) {
    if (IsExpelled(failure)) LeaveClanScreens();
    ShowServerError(failure);
}

}  // namespace ClanScreens
