/*
 * Declares the cell that pairs an entry with a tap callback. The callback receives the cell
 * itself, and the receiver asks it for the entry through GetHeroCode.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Shared.h"
#include "screens/heroes/book/eHeroBookMode.h"
#include "shell/widgets/BaseListItem.h"

class Label;
class Sprite;
class SpriteAnimator;
struct HeroCode;

/// One entry of the hero book.
class HeroBookListItem : public BaseListItem {
public:
    using OnSelect = std::function<void(HeroBookListItem&)>;

    void SetHero(const Shared<HeroCode>& entry, OnSelect onSelect, eHeroBookMode mode);
    // Refers to the cell's own member, which the next SetHero replaces; copy the Shared to keep
    // the entry for longer.
    const Shared<HeroCode>& GetHeroCode() const { return m_hHeroCode; }
    void OnSelectItem() { Invoke(m_hSelectDelegate, *this); }

    void Bind(Binder& layout) override;

private:
    void SetNatureIcon(const Shared<HeroCode>& entry);
    // Uses the stored entry, so it must run after SetHero has set m_hHeroCode.
    std::string Caption(eHeroBookMode mode) const;
    void ShowTestAnimation();

    Ref<Sprite> m_Ground;
    Ref<Sprite> m_CharacterSprite;
    Ref<Sprite> m_Range;
    Ref<Label> m_NameLabel;
    Ref<Label> m_TeamLabel;
    Ref<Node> m_GiftIcon;
    Ref<Node> m_URGradeMark;
    Ref<Label> m_ProgressLabel;
    Ref<SpriteAnimator> ANIMATOR;
    Shared<HeroCode> m_hHeroCode;
    OnSelect m_hSelectDelegate;
};
