/*
 * Shows one war member's name, points and grade, and draws the line to the member they attacked.
 * The work has two passes: SetClanMemberData has to run on both sides first, because FindTarget
 * searches the other side's labels for the target's serial.
 */
#include "screens/social/clans/war/ClanMemberLabel.h"

#include <algorithm>

#include "data/Util.h"
#include "data/records/clan/CClanWarMemberData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/clans/war/LineSprite.h"

REGISTER_COMPONENT(ClanMemberLabel);

namespace {

constexpr int kSoundStars = 3;
constexpr Color kSound = Color::FromBytes(176, 255, 82);
constexpr Color kFallen = Color::FromBytes(255, 100, 82);
constexpr Color kAllyLine = Color::FromBytes(0, 150, 255);
constexpr Color kEnemyLine = Color::FromBytes(255, 100, 0);

}  // namespace

void ClanMemberLabel::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_MemberLabel, m_PointLabel, m_GradeSprite, m_LineSprite, m_Point1, m_Point2);
}

void ClanMemberLabel::SetClanMemberData(const Shared<CClanWarMemberData>& member) {
    m_hMemberData = member;
    m_LineSprite->SetActive(false);
    SetActive(member != nullptr);
    if (!member) return;

    m_MemberLabel->SetText(member->pl_name);
    m_PointLabel->SetText(member->cm_war_gain_original);
    m_PointLabel->SetColor(Color::White);
    m_GradeSprite->SetSprite(member->GetGradeSprite());
    // A star count that cannot be read counts as 0 and gets the fallen colour. With 1 or 2 stars
    // the sprite stays white, and from 3 on it is sound.
    const int stars = Util::ToInt(member->cm_war_star, 0);
    m_GradeSprite->SetColor(stars >= kSoundStars ? kSound : stars < 1 ? kFallen : Color::White);
}

void ClanMemberLabel::FindTarget(const Side& targets, Attacker attacker) {
    if (!m_hMemberData || Util::ToInt(m_hMemberData->cm_war_cnt, 0) < 1) return;
    // The fallback here is 0 and in EqualMemberSID it is -1, so two unreadable serials do not
    // match each other.
    const int64_t serial = Util::ToLong(m_hMemberData->target_sid, 0);
    const auto target = std::ranges::find_if(targets, [=](const auto& label) { return label->EqualMemberSID(serial); });
    if (target == targets.end()) return;

    const Color ownColor = attacker == Attacker::Ally ? kAllyLine : kEnemyLine;
    // An attack that gained nothing is gray, whichever side made it.
    const Color color = Util::ToInt(m_hMemberData->cm_war_gain_original, 0) < 1 ? Color::Gray : ownColor;
    m_PointLabel->SetColor(color);
    m_LineSprite->Draw(PointOf(attacker), (*target)->PointOf(attacker), color);
}

bool ClanMemberLabel::EqualMemberSID(int64_t memberSerial) const {
    return m_hMemberData && Util::ToLong(m_hMemberData->mb_sid, -1) == memberSerial;
}
