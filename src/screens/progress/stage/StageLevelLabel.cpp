/*
 * Draws one difficulty grade as emblem, name and tint; each SetLevel call sets them all anew, so a
 * label can be reused for another grade or limit.
 */
#include "screens/progress/stage/StageLevelLabel.h"

#include "data/rules/StageRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(StageLevelLabel);

namespace {

constexpr Color kClosedColor = Color::FromRgb(0xFF6A5C);

}  // namespace

void StageLevelLabel::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Icon, m_Label);
    BIND_OPTIONAL(layout, m_CarrotCountLabel, m_Lock);
}

void StageLevelLabel::SetLevel(int grade, int limit) {
    m_nLevel = grade;
    // The limit itself is still playable: with a limit of 3, grade 3 stays white, while grade 4
    // turns red and shows its lock if the layout has one.
    const Color color = grade > limit ? kClosedColor : Color::White;
    m_Icon->SetSprite("Level" + ToText(grade));
    m_Icon->SetColor(color);
    m_Label->SetText(GetString("LABEL_DUNGEON_GRADE" + ToText(grade)));
    m_Label->SetColor(color);
    if (m_CarrotCountLabel) m_CarrotCountLabel->SetText("x" + ToText(StageRules::StaminaCost(grade)));
    if (m_Lock) m_Lock->SetActive(grade > limit);
}
