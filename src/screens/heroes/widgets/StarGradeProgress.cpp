/*
 * Lights as many stars of a fixed row as the count and the configured highest grade allow, or one
 * sign from ten on.
 */
#include "screens/heroes/widgets/StarGradeProgress.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"

REGISTER_COMPONENT(StarGradeProgress);

namespace {

constexpr int kFullStars = 10;

float RowScale(int count) {
    if (count == kFullStars) return 0.8f;
    return count == kFullStars - 1 ? 0.9f : 1;
}

}  // namespace

void StarGradeProgress::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_StarList);
    BIND_OPTIONAL(layout, m_StarMax);
}

void StarGradeProgress::SetStar(int count) {
    const int shown = std::min(count, Util::ToInt(SessionData::Instance().CONFIG_DATA->MAX_HERO_GRADE, 0));
    const bool full = shown >= kFullStars;
    // Nine stars shrink the row to 0.9. The sign that replaces the row keeps full size.
    GetNode().SetScale(full ? 1 : RowScale(count));
    for (int i = 0; i < Count(m_StarList); ++i) m_StarList[i]->SetActive(!full && i < shown);
    if (m_StarMax) m_StarMax->SetActive(full);
}
