#pragma once

#include "engine/scene/Component.h"

class ClanMemberListScroller;
class Label;
class Sprite;

/// The hub's member tab: the clan's crest and name over its members.
class ClanMemberListView : public Component {
public:
    /// Loads the clan and its members, and shows once they are there.
    void ShowClanMemberListView();
    void HideClanMemberListView();

    void Bind(Binder& layout) override;

private:
    void ShowHeader();

    Ref<ClanMemberListScroller> m_hClanMemberList;
    Ref<Label> m_ClanTitleLabel;
    Ref<Label> m_ClanDescLabel;
    Ref<Sprite> m_ClanIcon;
    Ref<Sprite> m_ClanBorder;
};
