/*
 * Multiplies a default number by its event's ratio whenever it is enabled.
 */
#include "screens/progress/events/EventValueLabel.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(EventValueLabel);

void EventValueLabel::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_EventLabel, m_EventCode, m_strPrefix, m_nDefaultValue);
}

void EventValueLabel::OnEnable() {
    // A ratio of 1.5 on the default 100 gives 150; fractions are floored.
    const float value = SessionData::Instance().GetEventRatio(m_EventCode) * m_nDefaultValue;
    m_EventLabel->SetText(m_strPrefix + ToText(ToInt32(std::floor(value))));
}
