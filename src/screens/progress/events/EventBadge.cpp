/*
 * Looks up the event for its effect whenever it is enabled, shows or hides itself by the result,
 * and keeps the id that a tap hands to the banner window.
 */
#include "screens/progress/events/EventBadge.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/progress/events/EventWindow.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(EventBadge);

void EventBadge::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_EventType, m_TitleLabel, m_Body);
    // The same layout field is read again as text: the enum tells whether to look, the text is the
    // key.
    layout.Field("m_EventType", m_strEffect);
    BIND_OPTIONAL(layout, m_ParentWindow, m_TargetWindow);
    BIND_ACTIONS(layout, OnClickBadge);
}

void EventBadge::OnEnable() {
    Shared<CEventData> event;
    if (m_EventType != eEventBadge::None) event = SessionData::Instance().GetEventData(m_strEffect);
    ShowBadge(static_cast<bool>(event));
    // Both 0 and a negative id make OnClickBadge return at once.
    m_nEventID = event ? Util::ToInt(event->ev_sid, -1) : 0;
    if (event) m_TitleLabel->SetText(event->ev_badge);
}

void EventBadge::OnClickBadge() {
    if (m_nEventID < 1) return;
    if (!m_TargetWindow) m_TargetWindow = GetNode().GetComponentInParents<CWindow>();
    if (m_ParentWindow) m_ParentWindow->OnCloseWindow();
    MainScene::Instance().m_EventWindow->ShowEventWindow(m_nEventID, false, {}, m_TargetWindow);
}
