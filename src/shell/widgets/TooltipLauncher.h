#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/enums/eItemCategory.h"
#include "engine/scene/Component.h"

class Sprite;

/// Shows the shared tooltip for as long as its node is held.
class TooltipLauncher : public Component {
public:
    void OnShowToolTip();
    void OnHideToolTip();
    /// A press then shows nothing.
    void SetEmpty();
    /// Makes the launcher on `node` or beneath it name this count, which a reward slot gives.
    static void ShowCount(const Node& node, int64_t count);

    void Bind(Binder& layout) override;

    eItemCategory m_ItemCategory = eItemCategory::None;
    /// The serial of an item or hero, the code of a consumable, or the slot or dungeon type of a reward box.
    int64_t m_nSID = 0;
    /// A reward box's level, and its area or progress.
    int64_t m_nCustom1 = 0;
    int64_t m_nCustom2 = 0;
    /// "#" begins a string id.
    std::string m_strText;
    bool m_bAlignLeft = false;
    /// When set, the tooltip describes the consumable, hero stone or currency that this sprite shows.
    Ref<Sprite> m_ItemSprite;
    /// What a reward slot gives. A consumable's or currency's tooltip names it in place of what the player holds,
    /// which is no use to someone deciding whether the reward is worth taking.
    std::optional<int64_t> m_nCount;
    /// A prize whose count depends on the run, which the tooltip names without any count: what the player holds would
    /// read as what the prize gives.
    bool m_bCountless = false;

private:
    void Awake() override;
    void OnDisable() override;

    bool m_bLaunching = false;
};
