/*
 * Declares a list row that keeps the member it shows, so that a tap can hand the row, and the
 * member with it, to the list.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Shared.h"
#include "shell/widgets/BaseListItem.h"

class Label;
class Sprite;
struct CClanMemberData;

/// One member in the list. The row of a master who stays away offers the revolt.
class ClanMemberListItem : public BaseListItem {
public:
    using OnSelect = std::function<void(ClanMemberListItem&)>;

    void SetItem(const Shared<CClanMemberData>& member, OnSelect onSelect);
    const Shared<CClanMemberData>& GetItemData() const { return m_hItemData; }

    void Bind(Binder& layout) override;

private:
    // Needs m_hItemData to be set, since the member's grade decides about the offer.
    void ShowAbsence(int64_t lastLogin);
    void OnSelectItem() { Invoke(m_hDelegate, *this); }
    void OnRevolt();
    void RevoltClan();

    Ref<Label> m_NameLabel;
    Ref<Label> m_GradeLabel;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_PointLabel;
    Ref<Sprite> m_Status;
    Ref<Sprite> m_Icon;
    Ref<Sprite> m_Border;
    Ref<Node> m_InfoArea;
    Ref<Node> m_RevoltArea;
    Ref<Sprite> m_RevoltIcon;
    Ref<Sprite> m_SpecialMark;
    OnSelect m_hDelegate;
    Shared<CClanMemberData> m_hItemData;
    // Worked out when the row is filled, not when it is tapped.
    bool m_bRevoltAble = false;
};
