/*
 * Draws a stage's stars as a full strip over an empty one, with Init clearing it and
 * SetDungeonInfo filling it from the record.
 */
#include "screens/progress/map/StarRateObject.h"

#include "data/Util.h"
#include "data/records/Records.h"
#include "data/rules/AreaRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/stage/StageColor.h"

REGISTER_COMPONENT(StarRateObject);

void StarRateObject::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_EmptyStar, m_FullStar);
}

void StarRateObject::Init(bool next) {
    m_EmptyStar->SetColor(next ? Color::White : Color::Gray);
    m_FullStar->SetFillAmount(0);
}

void StarRateObject::SetDungeonInfo(const CDungeonData& record) {
    m_EmptyStar->SetColor(Color::Gray);
    m_FullStar->SetColor(StageColor::GetColor(Util::ToInt(record.dn_level, 0)));
    // Two stars out of three fill about 0.67. The cast keeps the division from dropping the
    // fraction.
    m_FullStar->SetFillAmount(static_cast<float>(Util::ToInt(record.dn_rate, 0)) / AreaRules::kMaxStageStars);
}
