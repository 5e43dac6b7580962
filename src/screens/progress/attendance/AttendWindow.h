#pragma once

#include <array>

#include "data/rules/AttendRules.h"
#include "shell/window/CWindow.h"

class AttendButton;
class AttendProgress;
class Button;
class Label;
class Sprite;
struct CAttendInfoResultData_Setting;
struct ReplyError;

/// The board of daily gifts.
class AttendWindow : public CWindow {
public:
    using OnClose = std::function<void(AttendWindow&)>;

    /// With `bAutoClose` the board stays away once today's gift has been taken.
    void ShowAttendWindow(OnClose hDelegate, bool bAutoClose);
    void OnAttend();
    void OnAttendMore();
    void OnCommunityReward();
    void OnBlockerClick();
    void OnCloseWindow() override;
    void HideWindow() override;

    void Bind(Binder& layout) override;

private:
    void UpdateView();
    void ShowButtons();
    void ShowDays();
    void AttendInfo(const std::string& strMode);
    void OnRefused(const ReplyError& error);
    Routine ShowRewardCardProcess();
    /// Moves the card a frame's share of the way; true once it is there.
    bool MoveCard(const Node& target, float speed);
    void LandCard();

    OnClose m_hDelegate;
    std::array<Ref<AttendButton>, AttendRules::kDaysPerSet> m_ButtonList;
    std::array<Ref<AttendProgress>, AttendRules::kSetPrizes.size()> m_AttendProgressList;
    Ref<Node> m_RewardCard;
    Ref<Sprite> m_RewardCardIcon;
    /// Where the card pauses, and how it is turned and sized there.
    Ref<Node> m_MiddleTransform;
    Ref<Node> m_hAttendBtn;
    Ref<Node> m_hMoreAttendButton;
    Ref<Node> m_hCloseButton;
    Ref<Label> m_ResetTimeLabel;
    /// The dimmer beside the board. Once today's gift is taken a tap on it closes the board; until then it only keeps
    /// the taps from what is beneath, and takes them without a click.
    Ref<Button> m_hCloseArea;
    /// The window cannot be closed while a request or the card is on its way.
    bool m_bSending = false;
    /// The counters that apply once the card has landed.
    Shared<CAttendInfoResultData_Setting> m_hResultCache;
};
