/*
 * Turns a clan member's grade into the label, colour and sprite that show it, converting the grade
 * text anew on each call.
 */
#include "data/records/clan/CClanMemberData.h"

#include "data/SessionData.h"
#include "data/rules/ClanRules.h"

Text CClanMemberData::GetGradeName() const {
    // A grade that is neither staff nor master, including text that is no number, is labelled as
    // an ordinary member.
    switch (Util::ToInt(cm_grade, -1)) {
        case ClanRules::kStaffGrade: return SessionData::Instance().GetString("LABEL_CLAN_STAFF");
        case ClanRules::kMasterGrade: return SessionData::Instance().GetString("LABEL_CLAN_MASTER");
        default: return SessionData::Instance().GetString("LABEL_CLAN_MEMBER");
    }
}

Color CClanMemberData::GetGradeColor() const {
    // Has to distinguish the same grades as the label, or the two would contradict each other.
    switch (Util::ToInt(cm_grade, -1)) {
        case ClanRules::kStaffGrade: return Color::FromBytes(176, 255, 82);
        case ClanRules::kMasterGrade: return Color::FromBytes(255, 227, 0);
        default: return Color::White;
    }
}

Text CClanMemberData::GetGradeSprite() const {
    return SessionData::GetClanMemberGradeSprite(Util::ToInt(cm_grade, -1));
}
