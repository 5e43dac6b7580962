#pragma once

#include "engine/scene/Component.h"

class Label;
class SimpleProgressBar;
class Sprite;
struct CClanChatData;

/// A speech bubble, which holds a text, an announcement, a sticker or a request.
class ClanChatItemCtrl : public Component {
public:
    void SetItemData(const CClanChatData& line);

    void Bind(Binder& layout) override;

    Ref<Label> m_RequestLabel;
    Ref<Sprite> m_HeroSprite;
    /// The hero of the last gift made from this bubble.
    int m_nHeroCode = 0;

private:
    void ShowSender(const CClanChatData& line);
    void PlaceInRun(bool isFirst);
    void ShowText(const CClanChatData& line);
    void ShowRequest(const CClanChatData& line);

    Ref<Sprite> m_GradeIcon;
    Ref<Label> m_NameLebel;
    Ref<Label> m_MessageLabel;
    Ref<Label> m_RestHeroLabel;
    Ref<Label> m_DateLabel;
    /// Holds the text, request and sticker areas, with the sender's name above.
    Ref<Node> m_BubbleArea;
    Ref<Node> m_ChatCtrl;
    Ref<Node> m_ItemCtrl;
    Ref<Node> m_StickerCtrl;
    Ref<Sprite> m_Sticker;
    /// The frame of a text.
    Ref<Sprite> m_Border;
    Ref<SimpleProgressBar> m_ProgressBar;
};
