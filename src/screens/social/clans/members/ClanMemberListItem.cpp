/*
 * Fills one row of the member list and lets a player take over from an absent master. SetItem
 * writes the labels and passes the last login to ShowAbsence, which colours the status mark and
 * decides whether the row offers the revolt. A tap on the offer goes through OnRevolt to
 * RevoltClan, which changes the stored grades after the server's reply and then reloads the member
 * view.
 */
#include "screens/social/clans/members/ClanMemberListItem.h"

#include "data/TimeManager.h"
#include "data/rules/ClanRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "screens/social/clans/members/ClanMemberListView.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ClanMemberListItem);

namespace {

constexpr int kAwayAfter = 3 * GameDay::kSecondsPerDay;
constexpr int kGoneAfter = 7 * GameDay::kSecondsPerDay;

}  // namespace

void ClanMemberListItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_NameLabel, m_GradeLabel, m_LevelLabel, m_PointLabel, m_Status, m_Icon, m_Border, m_InfoArea,
                m_RevoltArea, m_RevoltIcon, m_SpecialMark);
    BIND_ACTIONS(layout, OnSelectItem, OnRevolt);
}

void ClanMemberListItem::SetItem(const Shared<CClanMemberData>& member, OnSelect onSelect) {
    // Stored before anything else, as ShowAbsence reads the grade from it.
    m_hItemData = member;
    m_hDelegate = std::move(onSelect);
    m_NameLabel->SetText(member->pl_name);
    m_GradeLabel->SetText(member->GetGradeName());
    m_GradeLabel->SetColor(member->GetGradeColor());
    m_LevelLabel->SetText("Lv." + member->pl_level.Str());
    m_Icon->SetSprite(member->GetGradeSprite());
    m_PointLabel->SetText(GetString("LABEL_CLAN_POINT_IS", member->cm_point));
    m_Border->SetSprite(ClanScreens::RowFrame(ClanScreens::IsPlayer(member->mb_sid)));
    // A login that cannot be read becomes -1, so the member counts as long gone and the mark turns
    // red.
    ShowAbsence(Util::ToLong(member->pl_logindate, -1));

    const int anniversary = Util::ToInt(member->pl_1year, 0);
    m_SpecialMark->SetActive(anniversary >= 1);
    if (anniversary == 1 || anniversary == 2) m_SpecialMark->SetSprite(anniversary == 1 ? "Icon_1st" : "Icon_2nd");
}

// Both limits are strict: a login exactly 3 days old is still green, one of 4 days is yellow and
// one of 8 days is red.
void ClanMemberListItem::ShowAbsence(int64_t lastLogin) {
    const int64_t now = TimeManager::GetCurrentTimestamp();
    const bool isAway = lastLogin < now - kAwayAfter;
    m_Status->SetColor(lastLogin < now - kGoneAfter ? Color::Red : isAway ? Color::Yellow : Color::Green);

    const bool offersRevolt = isAway && Util::ToInt(m_hItemData->cm_grade, -1) >= ClanRules::kMasterGrade &&
                              !ClanScreens::IsPlayer(ClanScreens::OwnClan().cl_master_sid);
    // A row can offer the revolt before the rules allow it. The icon is then white, and OnRevolt
    // explains instead of asking.
    m_bRevoltAble = offersRevolt && ClanRules::AllowsRevolt(lastLogin, now);
    m_InfoArea->SetActive(!offersRevolt);
    m_RevoltArea->SetActive(offersRevolt);
    m_RevoltIcon->SetColor(m_bRevoltAble ? Color::Red : Color::White);
}

void ClanMemberListItem::OnRevolt() {
    if (m_bRevoltAble) {
        MainScene::Instance().Confirm("#MSG_CLAN_REVOLT", WhileAlive([this] { RevoltClan(); }));
    } else {
        MainScene::Instance().ShowMessageBox("#MSG_CLAN_REVOLT_UNABLE");
    }
}

void ClanMemberListItem::RevoltClan() {
    CClanMemberInfo request;
    request.m_strMode = "REVOLT";
    Send(&Server::ClanMember, request, [](const CClanMemberInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        // What the server has handed over is the player's in any case.
        if (reply.ITEM_RESULT) session.UpdateItem(reply.ITEM_RESULT);
        CClanData& clan = *session.CLAN_INFO->CLAN_INFO;
        const Shared<CClanMemberData> self = ClanScreens::PlayerMember();
        // The old master is found through cl_master_sid, so this has to come before that field is
        // overwritten.
        const Shared<CClanMemberData> master = ClanScreens::GetClanMemberData(Util::ToLong(clan.cl_master_sid, -1));
        if (!self || !master) return;
        // A delegation leaves the old master as staff; a revolt makes them an ordinary member.
        master->cm_grade = ToText(ClanRules::kMemberGrade);
        self->cm_grade = ToText(ClanRules::kMasterGrade);
        clan.cl_master_sid = session.PLAYER_INFO->mb_sid;
        ClanScreens::Hub().m_hClanMemberListView->ShowClanMemberListView();
    }).While(*this);
}
