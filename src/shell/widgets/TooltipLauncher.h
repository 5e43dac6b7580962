#pragma once

#include <cstdint>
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

private:
    void Awake() override;
    void OnDisable() override;

    bool m_bLaunching = false;
};
