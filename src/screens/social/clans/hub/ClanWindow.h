#pragma once

#include <functional>

#include "shell/window/CWindow.h"

class ClanChatView;
class ClanListView;
class ClanMemberInfo;
class ClanMemberListView;
class SimpleTabButton;

/// The clan hub: the list of clans for a player without one, and four tabs for a member.
class ClanWindow : public CWindow {
public:
    using OnClose = std::function<void(ClanWindow&)>;

    /// A member's hub shows once the clan has loaded.
    void ShowClanWindow(OnClose onClose, bool moveWarView);
    void OnCloseWindow() override;

    static bool IsClanMember();
    void RefreshButtonsSetting();

    void Bind(Binder& layout) override;

    Ref<ClanListView> m_hClanListView;
    Ref<SimpleTabButton> m_Tab_Chat;
    Ref<SimpleTabButton> m_Tab_War;
    Ref<SimpleTabButton> m_Tab_Member;
    Ref<SimpleTabButton> m_Tab_Setting;
    Ref<ClanMemberListView> m_hClanMemberListView;
    Ref<ClanChatView> m_hClanChatView;
    Ref<ClanMemberInfo> m_hClanMemberInfo;

private:
    void LoadClanInfo();
    void HideAllView();
    void ShowChatViewAuto();
    void OnChatView();
    void OnMemberList();
    void OnShowClanListView();
    void OnShowClanWarWindow();

    Ref<Node> m_BaseTitleArea;
    Ref<Node> m_CommonButtonArea;
    OnClose m_hDelegate;
    bool m_bMoveWarView = false;
};
