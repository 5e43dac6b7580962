/*
 * Loads the war, puts the members of both sides into fixed rows of labels and then connects
 * attackers with their targets. A reply that lacks either side closes the window.
 */
#include "screens/social/clans/war/ClanWarStatusWindow.h"

#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/war/ClanMemberLabel.h"

REGISTER_COMPONENT(ClanWarStatusWindow);

namespace {

// The number of labels sets the limit: with 10 labels, 8 members leave two labels hidden, and of
// 12 members the last two are not shown. The side must have at least one label, as the first leads
// to the parent.
void FillSide(const ClanMemberLabel::Side& labels, const std::vector<Shared<CClanWarMemberData>>& members) {
    for (size_t index = 0; index < labels.size(); ++index) {
        labels[index]->SetClanMemberData(index < members.size() ? members[index] : nullptr);
    }
    // The lines need the labels in their places.
    Layouts::Reflow(*labels.front()->GetNode().Parent());
}

}  // namespace

void ClanWarStatusWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_AllyList, m_EnemyList);
}

void ClanWarStatusWindow::ShowClanWarStatusWindow() {
    Send(&Server::ClanInfo, ClanScreens::InfoRequest("WAR"),
         [this](const CClanInfoInfoResultData& war) { ShowWar(war); });
}

void ClanWarStatusWindow::ShowWar(const CClanInfoInfoResultData& war) {
    if (war.WAR_MEMBER_ALLY.IsNull() || war.WAR_MEMBER_ENEMY.IsNull()) return OnCloseWindow();
    ShowWindow();
    FillSide(m_AllyList, war.WAR_MEMBER_ALLY);
    FillSide(m_EnemyList, war.WAR_MEMBER_ENEMY);
    // Both sides are filled before the first line is drawn, since an ally's target is looked up
    // among the enemy labels and the other way round.
    for (const auto& label : m_AllyList) label->FindTarget(m_EnemyList, ClanMemberLabel::Attacker::Ally);
    for (const auto& label : m_EnemyList) label->FindTarget(m_AllyList, ClanMemberLabel::Attacker::Enemy);
}
