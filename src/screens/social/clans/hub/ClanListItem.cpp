/*
 * Turns a clan record into the texts, crest and frame of one list row, and keeps the record so
 * that whoever handles the tap can read it from the row.
 */
#include "screens/social/clans/hub/ClanListItem.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/clans/ClanScreens.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(ClanListItem);

void ClanListItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_TitleLabel, m_PointLabel, m_LimitLabel, m_IconBorder, m_Border, m_Icon, m_KingMark);
    BIND_ACTIONS(layout, OnSelectItem);
}

void ClanListItem::SetItem(const Shared<CClanData>& clan, OnSelect onSelect) {
    m_hItemData = clan;
    m_hDelegate = std::move(onSelect);

    const bool isKing = Util::ToInt(clan->cl_king, 0) >= 1;
    std::string title = fmt::format("{} ({}/{})", clan->CLAN_NAME(), clan->cl_member_cnt, clan->cl_join_limit);
    // The outer brackets are printed while the inner tags only colour: a mark `KING` reads as
    // `[KING]` in yellow.
    if (isKing) title += " [[FFFF00]" + GetString("LABEL_CLAN_KING_MARK") + "[-]]";
    m_TitleLabel->SetText(title);
    m_KingMark->SetActive(isKing);

    const int level = Util::ToInt(clan->cl_level_limit, 0);
    // A limit of 0, or one that can't be read as a number, counts as no limit.
    m_LimitLabel->SetText(level < 1 ? GetString("LABEL_LEVEL_UNLIMIT") : GetString("LABEL_LEVEL_LIMIT", level));
    m_PointLabel->SetText(GetString("LABEL_CLAN_POINT", clan->cl_point));
    ClanScreens::ShowCrest(*m_IconBorder, *m_Icon, *clan);
    m_Border->SetSprite(ClanScreens::RowFrame(clan->cl_sid == SessionData::Instance().PLAYER_INFO->pl_clan));
}
