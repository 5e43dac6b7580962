/*
 * Checks a war participant's deck for gaps and finds the sprite for their grade.
 */
#include "data/records/clan/CClanWarMemberData.h"

#include <algorithm>

#include "data/SessionData.h"

bool CClanWarMemberData::IsEmpty() const {
    // One slot that is 0, negative or unreadable is enough, even if the others are filled.
    return std::ranges::any_of(Slots(), [](const Text* slot) { return Util::ToLong(*slot, 0) <= 0; });
}

Text CClanWarMemberData::GetGradeSprite() const {
    return SessionData::GetClanMemberGradeSprite(Util::ToInt(cm_grade, -1));
}
