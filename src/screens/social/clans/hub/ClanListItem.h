/*
 * Declares a list row that holds its clan record and reports a tap by handing itself to the
 * callback, so that the receiver can ask it for the record.
 */
#pragma once

#include <functional>

#include "engine/core/Shared.h"
#include "shell/widgets/BaseListItem.h"

class Label;
class Sprite;
struct CClanData;

/// One clan in the list.
class ClanListItem : public BaseListItem {
public:
    using OnSelect = std::function<void(ClanListItem&)>;

    void SetItem(const Shared<CClanData>& clan, OnSelect onSelect);
    // Returns a reference into the row, which the next SetItem changes.
    const Shared<CClanData>& GetItemData() const { return m_hItemData; }

    void Bind(Binder& layout) override;

private:
    void OnSelectItem() { Invoke(m_hDelegate, *this); }

    Ref<Label> m_TitleLabel;
    Ref<Label> m_PointLabel;
    Ref<Label> m_LimitLabel;
    Ref<Sprite> m_IconBorder;
    Ref<Sprite> m_Border;
    Ref<Sprite> m_Icon;
    Ref<Node> m_KingMark;
    OnSelect m_hDelegate;
    Shared<CClanData> m_hItemData;
};
