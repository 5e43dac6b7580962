/*
 * Shows one clan member in a popup and carries out what the viewer's grade allows.
 * ShowClanInfoWindow fills the labels and lets ShowButtons pick the buttons from the two grades.
 * The button handlers end in SetClanMember, some of them after a question through AskThen.
 * SetClanMember sends the request and, once the server has answered, repeats the change on the
 * session's member list. It then closes the popup with OK, and the caller's delegate reads that
 * result to decide whether its list needs filling again.
 */
#include "screens/social/clans/members/ClanMemberInfo.h"

#include "data/TimeManager.h"
#include "data/rules/ClanRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/clans/ClanScreens.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ClanMemberInfo);

using namespace ClanRules;

namespace {

RecordList<CClanMemberData>& Members() {
    return SessionData::Instance().CLAN_INFO->CLAN_MEMBER_LIST;
}

// Grades are stored as text. The result is true so that a regrade can end a Change, which has to
// report whether it was made.
bool Regrade(CClanMemberData& member, int grade) {
    member.cm_grade = ToText(grade);
    return true;
}

}  // namespace

void ClanMemberInfo::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_MemberNameLabel, m_MemberDateLabel, m_MemberPointLabel, m_MemberGradeLabel, m_GradeIcon,
                m_NominateXBtn, m_NominateUpBtn, m_NominateDownBtn, m_DelegateXBtn, m_DelegateBtn, m_UnregistBtn,
                m_RevoltBtn, m_NormalMemberMessage, m_ButtonList);
    BIND_ACTIONS(layout, OnNominateUp, OnNominateDown, OnDelegate, OnUnregist, OnRevolt);
}

void ClanMemberInfo::ShowClanInfoWindow(const Shared<CClanMemberData>& member, OnClose onClose) {
    // Both are set before the early exit below, because OnCloseWindow runs the delegate.
    m_hMemberData = member;
    m_hDelegate = std::move(onClose);
    const Shared<CClanMemberData> viewer = member ? ClanScreens::PlayerMember() : nullptr;
    if (!viewer) {
        // Nobody to show, or the player is no longer among the members: the caller hears that nothing changed.
        m_hWindowResult = eMessageBoxResultType::CLOSE;
        return OnCloseWindow();
    }

    const DateTime login = TimeManager::LocalDateTimeFromUnixTimestamp(Util::ToLong(member->pl_logindate, 0));
    m_MemberDateLabel->SetText(fmt::format("{}-{}-{}", login.Year, login.Month, login.Day));
    m_MemberNameLabel->SetText(member->pl_name);
    m_MemberPointLabel->SetText(member->cm_point);
    m_MemberGradeLabel->SetText(member->GetGradeName());
    m_GradeIcon->SetSprite(member->GetGradeSprite());
    ShowButtons(Util::ToInt(member->cm_grade, -1), Util::ToInt(viewer->cm_grade, -1));
    ShowWindow();
}

// To govern, the viewer must be the master and the member must not. A master who looks at a staff
// member gets the down, delegate and unregister buttons. A staff member who looks at another gets
// the X buttons instead, and no unregister button, since equal grades fail the comparison.
void ClanMemberInfo::ShowButtons(int grade, int viewerGrade) {
    const bool governs = viewerGrade == kMasterGrade && grade != kMasterGrade;
    m_NominateUpBtn->SetActive(governs && grade != kStaffGrade);
    m_NominateDownBtn->SetActive(governs && grade == kStaffGrade);
    m_NominateXBtn->SetActive(!governs);
    m_DelegateBtn->SetActive(governs);
    m_DelegateXBtn->SetActive(!governs);
    m_UnregistBtn->SetActive(viewerGrade > grade);
    m_RevoltBtn->SetActive(grade == kMasterGrade && viewerGrade != kMasterGrade);
    m_ButtonList->SetActive(viewerGrade >= kStaffGrade);
    m_NormalMemberMessage->SetActive(viewerGrade < kStaffGrade);
}

void ClanMemberInfo::OnNominateUp() {
    const auto promote = [](CClanMemberData& target) { return Regrade(target, kStaffGrade); };
    AskThen("MSG_NOMINATE", [=, this] { SetClanMember("NOMINATE", "UP", Target(), promote); });
}

void ClanMemberInfo::OnNominateDown() {
    SetClanMember("NOMINATE", "DOWN", Target(), [](CClanMemberData& target) { return Regrade(target, kMemberGrade); });
}

void ClanMemberInfo::OnDelegate() {
    const auto handOver = [](CClanMemberData& target) {
        // The viewer is looked up before any grade is written, so a missing record leaves both as
        // they were. The old master stays on as staff.
        const Shared<CClanMemberData> viewer = ClanScreens::PlayerMember();
        if (!viewer) return false;
        target.cm_grade = ToText(kMasterGrade);
        viewer->cm_grade = ToText(kStaffGrade);
        return true;
    };
    AskThen("MSG_CLAN_DELEGATE", [=, this] { SetClanMember("DELEGATE", "", Target(), handOver); });
}

void ClanMemberInfo::OnUnregist() {
    const auto remove = [](CClanMemberData& target) {
        // The record is matched by address, not by serial. SetClanMember holds it in a shared
        // pointer of its own, so the target outlives its removal from the list.
        return std::erase_if(Members(), [&](const auto& member) { return &*member == &target; }) > 0;
    };
    AskThen("MSG_FORCED_UNREGIST", [=, this] { SetClanMember("UNREGIST", "", Target(), remove); });
}

void ClanMemberInfo::OnRevolt() {
    // The stored members stay as they are: the hub shows the new master when it next loads the clan.
    SetClanMember("REVOLT", "", 0, {});
}

void ClanMemberInfo::AskThen(const char* questionId, Action action) {
    MainScene::Instance().ShowMessageBox(GetString(questionId, m_hMemberData->pl_name),
                                         eMessageBoxType::OKCANCEL_CHK_CONFIRM, {},
                                         IfOK(WhileAlive(std::move(action))));
}

int64_t ClanMemberInfo::Target() const {
    return Util::ToLong(m_hMemberData->mb_sid, -1);
}

// An empty change skips the lookup of the stored member, which is why OnRevolt can pass 0 as its
// target.
void ClanMemberInfo::SetClanMember(const Text& mode, const Text& act, int64_t target, Change change) {
    CClanMemberInfo request;
    request.m_strMode = mode;
    request.m_strAct = act;
    request.m_nTargetSID = ToText(target);
    request.m_nClanSID = ToText(Util::ToLong(ClanScreens::OwnClan().cl_sid, -1));
    Send(&Server::ClanMember, request, [this, target, change = std::move(change)] {
        if (change) {
            // The members may have been loaded anew since the popup opened: change the stored ones, or nothing.
            const Shared<CClanMemberData> stored = ClanScreens::GetClanMemberData(target);
            // Leaving here keeps the popup open and its delegate uncalled.
            if (!stored || !change(*stored)) return;
        }
        // The result must be set first: OnCloseWindow hands this window to the delegate, which
        // reads it.
        m_hWindowResult = eMessageBoxResultType::OK;
        OnCloseWindow();
    });
}

void ClanMemberInfo::OnCloseWindow() {
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}
