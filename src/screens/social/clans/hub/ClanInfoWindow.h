#pragma once

#include <functional>

#include "shell/window/CWindow.h"

class Sprite;
class TextInput;
struct CClanData;
struct CClanSettingInfo;

enum class eClanInfoType { None = 0, Create = 1, Edit = 2 };

/// The form with which a clan is founded or edited. It checks nothing: that is up to the server.
class ClanInfoWindow : public CWindow {
public:
    /// Reads `m_hWindowResult`, which is `OK` when the form was confirmed.
    using OnClose = std::function<void(ClanInfoWindow&)>;

    void ShowClanInfoWindow(eClanInfoType type, OnClose onClose);
    void Fill(const CClanData& clan);
    CClanSettingInfo ToRequest(const Text& mode) const;
    int GetIcon() const { return m_nIcon; }
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void SetIcon(int heroCode);
    void SetRandIcon();
    void OnNextIcon();
    void OnPrevIcon();
    void OnChangeLimit();
    void OnOK();

    Ref<TextInput> m_ClanName;
    Ref<TextInput> m_ClanDesc;
    Ref<TextInput> m_ClanLevelLimit;
    Ref<TextInput> m_ClanMaxMember;
    Ref<Sprite> m_IconBorder;
    Ref<Node> m_ClanLevelLimitLabel;
    Ref<Node> m_ClanLevelUnLimitLabel;
    Ref<Node> m_CreateButton;
    Ref<Node> m_EditButton;
    Ref<Sprite> m_ClanMark;
    int m_nIcon = 1;
    OnClose m_hDelegate;
};
