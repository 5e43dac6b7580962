#pragma once

#include "engine/scene/Component.h"
#include "screens/progress/events/eEventBadge.h"

class CWindow;
class Label;

/// A tag that shows while an event of one effect runs, and opens that event's banner.
class EventBadge : public Component {
public:
    void ShowBadge(bool bShow) { m_Body->SetActive(bShow); }
    void OnClickBadge();

    void Bind(Binder& layout) override;

private:
    void OnEnable() override;

    eEventBadge m_EventType = eEventBadge::None;
    /// The same by name.
    std::string m_strEffect;
    Ref<Label> m_TitleLabel;
    Ref<Node> m_Body;
    /// Closed before the banner opens, if the layout names one.
    Ref<CWindow> m_ParentWindow;
    /// Where the event leads: the window around the badge, unless the layout names another.
    Ref<CWindow> m_TargetWindow;
    int m_nEventID = 0;
};
