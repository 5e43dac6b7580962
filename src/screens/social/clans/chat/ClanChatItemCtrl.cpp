/*
 * Fills one chat bubble from a line. SetItemData decides between sticker, request and text, shows
 * the matching area, sets the sender's part, which all kinds share, and then fills in the content.
 * Bubbles are reused for other lines, so every step sets both the on and the off state instead of
 * relying on what was there before.
 */
#include "screens/social/clans/chat/ClanChatItemCtrl.h"

#include "data/TimeManager.h"
#include "data/rules/HeroRules.h"
#include "engine/layout/Binder.h"
#include "engine/layout/LayoutBox.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/clans/chat/ChatLines.h"
#include "shell/GetString.h"
#include "shell/widgets/SimpleProgressBar.h"

REGISTER_COMPONENT(ClanChatItemCtrl);

namespace {

constexpr Color kToday = Color::FromBytes(142, 169, 197);
constexpr Color kEarlierDay = Color::FromBytes(190, 136, 0);
constexpr Color kAnnouncementFrame = Color::FromRgb(0x5468B8);

// The first line of a run drops to make room for the name above it; the lines that follow close up under it.
constexpr float kFirstLineDrop = -9;
// The height of the bubble area for the line that carries the name.
constexpr float kFirstLineHeight = 85;
constexpr float kFollowingLineHeight = 90;

}  // namespace

void ClanChatItemCtrl::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_GradeIcon, m_NameLebel, m_MessageLabel, m_RequestLabel, m_RestHeroLabel, m_DateLabel,
                m_HeroSprite, m_BubbleArea, m_ChatCtrl, m_ItemCtrl, m_StickerCtrl, m_Sticker, m_Border, m_ProgressBar);
}

void ClanChatItemCtrl::SetItemData(const CClanChatData& line) {
    // The sticker test comes first and overrules the line's type, so exactly one of the three
    // areas is visible.
    const std::optional<int> sticker = ChatLines::StickerOf(line);
    const bool isRequest = !sticker && line.cc_type == "REQ";
    m_StickerCtrl->SetActive(sticker.has_value());
    m_ItemCtrl->SetActive(isRequest);
    m_ChatCtrl->SetActive(!sticker && !isRequest);
    ShowSender(line);
    if (sticker) return m_Sticker->SetSprite(ToText(*sticker));
    isRequest ? ShowRequest(line) : ShowText(line);
}

void ClanChatItemCtrl::ShowSender(const CClanChatData& line) {
    m_GradeIcon->SetSprite(SessionData::GetClanMemberGradeSprite(Util::ToInt(line.cm_grade, -1)));
    m_NameLebel->SetText(line.pl_name);
    // The name stands only over the first line of a run, and the same test moves the bubble to
    // make room for it.
    m_NameLebel->SetActive(line.IsFirst());
    PlaceInRun(line.IsFirst());
    const int64_t sent = Util::ToLong(line.cc_date, -1);
    m_DateLabel->SetText(TimeManager::GetLocalTimeStringByTimeStamp(sent));
    m_DateLabel->SetColor(TimeManager::IsToday(sent) ? kToday : kEarlierDay);
}

void ClanChatItemCtrl::PlaceInRun(bool isFirst) {
    LayoutBox& bubble = *GetNode().GetComponent<LayoutBox>();
    // The offset is written for following lines too, because a reused bubble may still carry the
    // drop of a first line. Reflow then applies the changed rule.
    bubble.Rules().offset = Vec2(0, isFirst ? kFirstLineDrop : 0);
    bubble.Reflow();
    // The current width is read back because Resize takes both sides and only the height should
    // change.
    const float width = Layouts::SizeOf(*m_BubbleArea).x;
    Layouts::Resize(*m_BubbleArea, {width, isFirst ? kFirstLineHeight : kFollowingLineHeight});
}

void ClanChatItemCtrl::ShowText(const CClanChatData& line) {
    const std::optional<std::string> announcement = ChatLines::AnnouncementOf(line);
    // Markup is on for announcements only, whose text may carry colour codes such as "[FFFF00]".
    // What a player types is shown literally, so it cannot colour itself.
    m_MessageLabel->SetMarkup(announcement.has_value());
    m_MessageLabel->SetText(announcement.value_or(line.cc_message));
    m_MessageLabel->SetColor(announcement ? Color::White : Color::Black);
    m_Border->SetColor(announcement ? kAnnouncementFrame : Color::White);
}

void ClanChatItemCtrl::ShowRequest(const CClanChatData& line) {
    const int hero = Util::ToInt(line.cc_req_value, -1);
    m_RequestLabel->SetText(fmt::format("{}\n({} : {})", GetString("LABEL_CLAN_REQUEST"),
                                        GetString("LABEL_HERO_SORT_CN"),
                                        SessionData::Instance().GetHeroStoneCount(hero)));
    m_RestHeroLabel->SetText(fmt::format("{} / {}", line.cc_fill, line.cc_need));
    // For a code N below the first leader code the sprite is MonN_ID01; from that code upward it
    // is MonN_1_ID01.
    m_HeroSprite->SetSprite(fmt::format("Mon{}{}_ID01", hero, hero >= HeroRules::kFirstLeaderCode ? "_1" : ""));
    m_ProgressBar->SetRange(1);
    // The bar runs from 0 to 1, so 3 of 10 gives 0.3. The divisor is at least 1, which avoids a
    // division by zero when the need is 0.
    m_ProgressBar->SetValue(Util::ToFloat(line.cc_fill, 0) / std::max(1.0f, Util::ToFloat(line.cc_need, 1)));
}
