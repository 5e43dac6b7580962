#pragma once

#include "engine/core/Text.h"
#include "engine/scene/Component.h"

class ClanListScroller;
class Label;
class TextInput;
struct CClanSettingInfo;

/// The hub's list of clans with its search, and the button that founds, edits or leaves one.
class ClanListView : public Component {
public:
    void ShowClanListView();
    void HideClanListView();

    void Bind(Binder& layout) override;

private:
    void LoadClanList(const Text& search);
    void OnSearch();
    void OnOrderList();
    void OnUnregistClan();
    void UnregistClan();
    void OnCreateClan();
    void OnEditClan();
    void ClanSettingInfo(const CClanSettingInfo& request);

    Ref<ClanListScroller> m_hClanList;
    Ref<TextInput> m_SearchInput;
    Ref<Node> m_CreateBtn;
    Ref<Node> m_UnregistBtn;
    Ref<Node> m_EditBtn;
    Ref<Label> m_OrderBtnLabel;
    Ref<Node> m_EmptyNote;
    int m_nListOrder = 0;
};
