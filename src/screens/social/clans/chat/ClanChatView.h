#pragma once

#include <cstdint>
#include <string>

#include "data/SessionData.h"
#include "engine/scene/Component.h"

class Button;
class ClanChatItemCtrl;
class ClanChatListScroller;
class Label;
class Sprite;
class TextInput;
class Toggle;
class UIButtonHelper;

/// The hub's chat tab: texts, stickers, and requests for hero stones.
class ClanChatView : public Component {
public:
    /// Fetches the new lines, and shows once they are there.
    void ShowClanChatView();
    void HideClanChatView();

    /// Gives one stone to that request.
    void SendHeroOrb(int64_t chatSerial, Action onGiven);
    void ShowGiveOrbEffect(const ClanChatItemCtrl& bubble);

    void Bind(Binder& layout) override;

private:
    void ForgetOtherChat();
    template <class Reply>
    void TakeChat(const Reply& reply, bool resetScroll);
    void ShowChatList(bool resetScroll);
    int64_t RequestWaitLeft() const;
    bool IsRequestTime() const { return RequestWaitLeft() > 0; }
    Routine UpdateRquetButtonProcess();
    Routine ShowGiveOrbEffectProcess(Vec2 heroPlace, Vec2 labelPlace, int heroCode);

    void SendChatMessageInfo(const Text& mode, const Text& message, int64_t itemCode, Action onSent = {});
    void SendChatMessage(const Text& message);
    void OnSendChatMessage();
    void OnSelectSticker();
    void OnSendHeroRequest();
    void OnFilter();
    void ShowSendState();

    Ref<ClanChatListScroller> m_hClanChatList;
    Ref<TextInput> m_MessageInput;
    /// Greyed while the last request's wait runs, when it can send none.
    Ref<Button> m_RequestButton;
    Ref<Label> m_RequestTitleLabel;
    Ref<Label> m_RequestTimeLabel;
    Ref<Node> m_RequetButtonIcon;
    Ref<Toggle> m_CheckOrbRequest;
    Ref<Node> m_SundayEffect;
    Ref<Sprite> m_RequestIcon;
    Ref<UIButtonHelper> m_SendButton;
    bool m_bSunday = false;
    int64_t m_nLastRequestDateTime = -1;
    /// The member and the clan to whom the stored lines belong.
    std::string m_strChatOwner;
};
