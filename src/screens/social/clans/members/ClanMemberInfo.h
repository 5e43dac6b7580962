#pragma once

#include <functional>

#include "shell/window/CWindow.h"

class Label;
class Sprite;
struct CClanMemberData;

/// A member's popup, with what the viewer's grade allows to be done to them.
class ClanMemberInfo : public CWindow {
public:
    /// Reads `m_hWindowResult`, which is `OK` when the stored members have changed.
    using OnClose = std::function<void(ClanMemberInfo&)>;

    void ShowClanInfoWindow(const Shared<CClanMemberData>& member, OnClose onClose);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void ShowButtons(int grade, int viewerGrade);
    void OnNominateUp();
    void OnNominateDown();
    void OnDelegate();
    void OnUnregist();
    /// Asks to take over the clan from its master; the server decides whether the master has been away long enough.
    void OnRevolt();
    void AskThen(const char* questionId, Action action);
    /// Makes the server's change to the stored target; false when another member that it needs is missing.
    using Change = std::function<bool(CClanMemberData& target)>;
    /// Once the server has agreed, `change` makes the same change to the stored members; none leaves them.
    void SetClanMember(const Text& mode, const Text& act, int64_t target, Change change);
    int64_t Target() const;

    Ref<Label> m_MemberNameLabel;
    Ref<Label> m_MemberDateLabel;
    Ref<Label> m_MemberPointLabel;
    Ref<Label> m_MemberGradeLabel;
    Ref<Sprite> m_GradeIcon;
    Ref<Node> m_NominateXBtn;
    Ref<Node> m_NominateUpBtn;
    Ref<Node> m_NominateDownBtn;
    Ref<Node> m_DelegateXBtn;
    Ref<Node> m_DelegateBtn;
    Ref<Node> m_UnregistBtn;
    Ref<Node> m_RevoltBtn;
    Ref<Node> m_NormalMemberMessage;
    Ref<Node> m_ButtonList;
    OnClose m_hDelegate;
    Shared<CClanMemberData> m_hMemberData;
};
