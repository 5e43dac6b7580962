// How the map shows a war.

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/war/ClanWarTower.h"
#include "screens/social/clans/war/ClanWarWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

namespace {

constexpr Color kAllyArea = Color::FromBytes(44, 182, 237);

// Chooses the title when there is no pairing to show. A state that is not tested here, such as
// WAIT without an enemy, falls through to STATE1, so there is a string id for every case.
const char* TitleOf(const Text& state) {
    if (state == "JOIN") return "LABEL_CLAN_WAR_STATE2";
    if (state == "ABSENT") return "LABEL_CLAN_WAR_STATE3";
    return state == "MATCHING" ? "LABEL_CLAN_MATCH" : "LABEL_CLAN_WAR_STATE1";
}

// Searches the allied side only. The result is null when the player has no entry there, so callers
// have to test it.
Shared<CClanWarMemberData> OwnTower(const CClanInfoInfoResultData& war) {
    for (const auto& member : war.WAR_MEMBER_ALLY) {
        if (ClanScreens::IsPlayer(member->mb_sid)) return member;
    }
    return nullptr;
}

}  // namespace

// Draws a whole record and can run again with a newer one. The state and m_bAllyView are settled
// first because ShowTowers, ShowState and ShowArea read them.
void ClanWarWindow::UpdateClanWar(const CClanInfoInfoResultData& war) {
    m_nWarStartDate = Util::ToLong(war.WAR_START_DATE, -1);
    m_strWarState = war.WAR_STATE;
    ShowBarredHero(war.WAR_EXCEPT_HERO);
    const bool isRaging = m_strWarState == "ING";
    // A raging war opens on the enemy side, so without an enemy clan there is nothing to draw. The
    // state and the barred hero are already stored when the window closes here.
    if (isRaging && !war.ENEMY_CLAN_INFO) return OnCloseWindow();

    // Only a raging war has an enemy side, and a switch to leave it by.
    if (std::exchange(m_bFirstView, false) || !isRaging) m_bAllyView = !isRaging;
    // The side is settled by now. A map opened during ING starts on the enemy; later updates keep
    // the side in view. If WAIT turns into ING while the map is open, the view therefore stays on
    // the allies unless m_bFirstView is set again.
    const Shared<CClanData>& shownClan = m_bAllyView ? war.CLAN_INFO : war.ENEMY_CLAN_INFO;
    const auto& shownMembers = m_bAllyView ? war.WAR_MEMBER_ALLY : war.WAR_MEMBER_ENEMY;
    if (shownClan) ClanScreens::ShowCrest(*m_ClanBorder, *m_ClanIcon, *shownClan);
    // A record without the list leaves the towers as they were.
    if (!shownMembers.IsNull()) ShowTowers(shownMembers);
    ShowScores(war);
    ShowState(war);
    // Has to follow ShowState, which switches the king button off; ShowArea may switch it on
    // again.
    if (isRaging && shownClan) ShowArea(*shownClan);
    RestartCountdown();

    const Shared<CClanWarMemberData> own = OwnTower(war);
    // An empty tower matters only while the deck can still change. In JOIN it leads to
    // OnSetHeroDeck at once; in MATCHING or ING it is left alone.
    m_bNeedsDefence = own && own->IsEmpty() && !IsDeckLocked();
    if (m_bNeedsDefence) OnSetHeroDeck();
}

void ClanWarWindow::ShowBarredHero(const Text& heroCode) {
    SessionData::Instance().m_nExceptHeroCode = Util::ToInt(heroCode, -1);
    m_ExcludeHeroButton->SetActive(GetExceptHeroCode() != 0);
    // A code of 12 gives the sprite "Mon12_1_ID01". At 0 the button is hidden, so its old sprite
    // can stay.
    if (GetExceptHeroCode() != 0) m_ExcludeHeroSprite->SetSprite(fmt::format("Mon{}_1_ID01", GetExceptHeroCode()));
}

void ClanWarWindow::ShowScores(const CClanInfoInfoResultData& war) {
    // Without an own entry, both labels keep their earlier text.
    if (const auto own = OwnTower(war)) {
        m_MyScore->SetText(own->cm_war_gain);
        m_MyTryCount->SetText(
            fmt::format("{}/{}", own->cm_war_cnt, SessionData::Instance().CONFIG_DATA->CLAN_WAR_TRYCOUNT));
    }
    if (war.ENEMY_CLAN_INFO) m_YourClanScore->SetText(war.ENEMY_CLAN_INFO->cl_war_star);
    if (const auto& clan = war.CLAN_INFO) {
        m_MyClanScore->SetText(clan->cl_war_star);
        // Points left to spend: 500 earned and 120 used are written as "380/500".
        const int unspent = Util::ToInt(clan->cl_point, -1) - Util::ToInt(clan->cl_point_use, -1);
        m_ClanPointLabel->SetText(fmt::format("{}/{}", unspent, clan->cl_point));
    }
}

void ClanWarWindow::ShowAllTower(bool show) {
    for (const auto& tower : m_TowerList) tower->SetActive(show);
}

void ClanWarWindow::ShowTowers(const std::vector<Shared<CClanWarMemberData>>& members) {
    // Hiding all towers first clears those past the end of a shorter list, which would otherwise
    // still show members of the other side. This method does not show them again itself; that is
    // left to SetClanMemberData.
    ShowAllTower(false);
    // The shorter of the two lists sets the limit: 30 members on 25 towers fill indexes 0 to 24.
    for (int index = 0; index < std::min(Count(members), Count(m_TowerList)); ++index) {
        m_TowerList[index]->SetClanMemberData(index, members[index], m_bAllyView);
    }
}

void ClanWarWindow::ShowState(const CClanInfoInfoResultData& war) {
    const bool isWaiting = m_strWarState == "WAIT";
    const bool isRaging = m_strWarState == "ING";
    const bool isPaired = (isWaiting || isRaging) && war.ENEMY_CLAN_INFO;
    // Decides between the two buttons of the WAIT state: a cl_war_cnt of 1 or more offers the
    // reward, anything less offers joining. They are never shown together.
    const bool hasSpoils = war.CLAN_INFO && Util::ToInt(war.CLAN_INFO->cl_war_cnt, -1) >= 1;

    isPaired ? ShowPairing(*war.ENEMY_CLAN_INFO) : m_TitleLabel->SetText(GetString(TitleOf(m_strWarState)));
    m_MatchArea->SetActive(isPaired);
    m_DefenseSettingBtn->SetActive(!IsDeckLocked());
    m_MyScoreArea->SetActive(!isWaiting);
    m_TryCountArea->SetActive(IsDeckLocked());
    m_JoinBtn->SetActive(isWaiting && !hasSpoils);
    m_RewardBtn->SetActive(isWaiting && hasSpoils);
    m_TeamNavigator->SetActive(isRaging);
    m_ClanStatusButton->SetActive(isRaging);
    m_AreaName->SetActive(isRaging);
    m_LightningButton->SetActive(isRaging && !m_bAllyView);
    m_KingButton->SetActive(false);
}

void ClanWarWindow::ShowPairing(const CClanData& enemy) {
    const CClanData& own = ClanScreens::OwnClan();
    m_TitleLabel->SetText(GetString("LABEL_CLAN_WAR_PAIRING", own.CLAN_NAME(), enemy.CLAN_NAME()));
    m_ClanIcon_Ally->SetSprite(ClanScreens::IconOf(own));
    m_ClanIcon_Enemy->SetSprite(ClanScreens::IconOf(enemy));
}

void ClanWarWindow::ShowArea(const CClanData& clan) {
    const std::string name = GetString("LABEL_CLAN_AREA_NAME", clan.CLAN_NAME());
    m_AreaName->SetText(name);
    m_AreaName->SetColor(m_bAllyView ? kAllyArea : Color::Red);
    // The side in view gets its own colour, and the button of the other side turns navy.
    m_AllyViewFace->SetSprite(m_bAllyView ? "Button_Blue" : "Button_Navy");
    m_EnemyViewFace->SetSprite(m_bAllyView ? "Button_Navy" : "Button_Red");
    m_KingButton->SetActive(Util::ToInt(clan.cl_king, 0) > 0);
    // Runs with each call, so every update during a raging war announces the area again.
    MainScene::Instance().ShowSimpleMessage(name);
}
