/*
 * Draws one member's tower on the war map and starts the battle when it is tapped.
 * SetClanMemberData stores the member and the place, and UpdateStruct turns them into the
 * building, its stars and its effects. OnAttack opens the deck editor, and its OK leads to
 * StartClanWarInfo. Once the server has replied, that method hides the clan windows and sets up
 * the battle scene.
 */
#include "screens/social/clans/war/ClanWarTower.h"

#include "battle/flow/start/Opponent.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/TimeManager.h"
#include "data/rules/ClanRules.h"
#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/heroes/deck/HeroDeckWindow.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "screens/social/clans/war/ClanWarWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ClanWarTower);

namespace {

// The numbers are part of the sprite names that UpdateStruct builds.
enum StructLevel { kCastle = 1, kKeep = 2, kWatchtower = 3, kTent = 4 };

constexpr const char* kFriendly = "FRIEND";
constexpr int kUnderAttackSpan = 5 * GameDay::kSecondsPerMinute;

// A place without a record is a watchtower, while a record that says it is empty is a tent. The
// null test has to come first, as the other tests read the record.
int StructLevelOf(const Shared<CClanWarMemberData>& member) {
    if (!member) return kWatchtower;
    if (member->IsEmpty()) return kTent;
    const int grade = Util::ToInt(member->cm_grade, -1);
    if (grade == ClanRules::kMasterGrade) return kCastle;
    return grade >= ClanRules::kStaffGrade ? kKeep : kWatchtower;
}

}  // namespace

void ClanWarTower::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Struct, m_ClanMark, m_NameLabel, m_LevelLabel, m_StarList, m_AttackEffect, m_FireEffect,
                m_SmokeEffect);
    BIND_ACTIONS(layout, OnAttack);
}

void ClanWarTower::SetClanMemberData(int index, const Shared<CClanWarMemberData>& member, bool allyView) {
    m_nIndex = index;
    m_hClanWarMemberData = member;
    m_bAllyView = allyView;
    // The fields are all set before UpdateStruct, which reads them rather than taking arguments.
    m_nStructLevel = StructLevelOf(member);
    SetActive(true);
    m_NameLabel->SetText(member ? member->pl_name.Str() : GetString("LABEL_CLAN_EMPTY_PLAYER"));
    m_LevelLabel->SetText(member ? GetString("LABEL_CLAN_WAR_TOWER_LEVEL", member->pl_level, member->cm_war_gain)
                                 : "Lv.1");
    UpdateStruct();
}

// Two places have picture tables of their own. With 2 stars, index 0 shows picture 2, index 4
// shows picture 0 and the others show picture 1. With 1 star, index 4 shows none.
int ClanWarTower::StarPicture(int index, int stars) {
    constexpr int kOfFirstTower[] = {1, 2, 3, 3, 4};
    constexpr int kOfFifthTower[] = {-1, 0, 1, 3, 4};
    // This range check also guards the tables, which have five entries each, so kTowerStars must
    // not grow past 5 without them.
    if (stars < 1 || stars > ClanRules::kTowerStars) return -1;
    if (index == 0) return kOfFirstTower[stars - 1];
    return index == 4 ? kOfFifthTower[stars - 1] : stars - 1;
}

void ClanWarTower::UpdateStruct() {
    const CClanWarMemberData member = m_hClanWarMemberData ? *m_hClanWarMemberData : CClanWarMemberData();
    // The fallback -1 keeps an unknown count apart from 0: both give the second building picture,
    // but 0 alone sets the tower on fire.
    const int stars = Util::ToInt(member.cm_war_star, -1);
    const bool isNewcomer = Util::ToLong(member.cm_date, 0) > TimeManager::GetMidnightTimestamp();
    // A castle with no stars left gives "GuildWarStruct1_2", and with one star or more
    // "GuildWarStruct1_1".
    m_Struct->SetSprite(fmt::format("GuildWarStruct{}_{}", m_nStructLevel, stars < 1 ? 2 : 1));
    m_Struct->SetColor(isNewcomer && !m_bAllyView ? Color::Gray : Color::White);
    m_ClanMark->SetSprite(m_bAllyView ? "ClanMarkBlue" : "ClanMarkRed");

    m_SmokeEffect->SetActive(stars == 1 || stars == 2);
    m_FireEffect->SetActive(stars == 0);
    for (int picture = 0; picture < Count(m_StarList); ++picture) {
        // One picture at most is active, and a result of -1 matches none.
        m_StarList[picture]->SetActive(picture == StarPicture(m_nIndex, stars));
    }
    // The effect lasts for less than 300 seconds after the attack. A date that cannot be read
    // counts as 0, which is long past.
    m_AttackEffect->SetActive(TimeManager::GetCurrentTimestamp() - Util::ToLong(member.cm_war_atkdate, 0) <
                              kUnderAttackSpan);
}

void ClanWarTower::OnAttack() {
    // The closure below keeps this pointer, so the attack goes to the member who was tapped even
    // if the tower is given another while the editor is open.
    const Shared<CClanWarMemberData> member = m_hClanWarMemberData;
    if (!member) return;
    MainScene& scene = MainScene::Instance();
    if (ClanScreens::IsPlayer(member->mb_sid)) {
        scene.ShowMessageBox("#MSG_CLAN_FRIENDLY_SELF");
        return;
    }

    const bool isFriendly = Util::ToInt(member->cl_sid, -1) == Util::ToInt(ClanScreens::OwnClan().cl_sid, -1);
    const auto onClose = [=, this](HeroDeckWindow& editor) {
        if (editor.m_hWindowResult != eMessageBoxResultType::OK) return;
        const HeroDeckControl& deck = *editor.m_HeroDeckControl;
        StartClanWarInfo(Util::ToLong(member->mb_sid, -1), deck.GetHeroSIDArray(), deck.GetCurrentCP(),
                         isFriendly ? kFriendly : "");
    };
    scene.m_hHeroDeckWindow->ShowHeroDeckWindow(
        eGameType::CLAN_WAR_ATTACK, WhileAlive(onClose), true,
        isFriendly ? "LABEL_CLAN_FRIENDLY" : "LABEL_HERO_DECK_SETTING",
        isFriendly ? "[FFFF00]" + GetString("LABEL_CLAN_FRIENDLY") + "[-]" : "");
}

void ClanWarTower::StartClanWarInfo(int64_t targetSerial, const Text& heroList, int64_t power, const Text& mode) {
    CStartClanWarInfo request;
    request.m_nTargetSID = ToText(targetSerial);
    request.m_strMode = mode;
    request.m_strHeroList = heroList;
    request.m_nCP = ToText(power);
    Send(&Server::StartClanWar, request, [=, this](const CStartClanWarInfoResultData& start) {
        // The windows are hidden in the reply, so they stay in place until the server has
        // answered.
        MainScene::Instance().m_hClanWarWindow->HideWindow();
        ClanScreens::Hub().HideWindow();
        TakeOpponent(start);

        // Init clears the two marks.
        PlayDungeon& battle = *MainScene::Instance().SCENE_PLAYDUNGEON;
        battle.Init(eGameType::CLAN_WAR_ATTACK, targetSerial, 1);
        if (mode == kFriendly) battle.SetFriendlyMode();
        // The level comes from the tower as it is when the reply arrives, not from the reply.
        if (m_nStructLevel == kTent) battle.SetEmptyClanMode();
        battle.SetOpponentInfo_Clanwar(start);
        SessionData::Instance().CLANWAR_START_KEY = start.START_KEY;
    }).While(*this);
}
