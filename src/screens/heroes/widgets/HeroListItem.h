#pragma once

#include <cstdint>
#include <functional>

#include "data/enums/eGameType.h"
#include "data/enums/eHeroSort.h"
#include "engine/core/Shared.h"
#include "screens/heroes/widgets/eHeroItemMode.h"
#include "shell/widgets/SelectableCell.h"

class HeroPortrait;
class Label;
class LEDBox;
class SimpleProgressBar;
class Sprite;
class StarArea;
class TweenPosition;
struct CHeroData;
struct HeroCode;

/// A hero's card in the roster, a deck or any other slot, which may also stand empty.
class HeroListItem : public SelectableCell {
public:
    using Callback = std::function<void(HeroListItem&)>;

    static inline eHeroItemMode SELECT_MODE = eHeroItemMode::None;

    /// `onPress` runs when a drag starts. No hero leaves the card's look as it is; `sort` chooses the number on it.
    void SetHero(const Shared<CHeroData>& hero, Callback onPress = {}, Callback onLongPress = {},
                 Callback onRelease = {}, bool refresh = true, eHeroSort sort = eHeroSort::None);
    /// An empty deck slot. A `limited` one is closed until the player's level opens it.
    void SetEmpty(int slot, bool limited, eGameType type);
    /// An open slot without a hero on show.
    void Clear();
    /// A slot with a plus sign, a padlock or neither.
    void ShowSlot(bool open, bool closed);
    /// Shows the boss war's bars, and returns the percentage of health.
    int ShowHPSP();
    /// The warning on a marked hero that can only be disassembled by force.
    void SetRed(bool red);
    void SetButtonMode(bool on);
    void SetSelectBackground(bool on);
    void SetLeaderMark(bool on);
    void SetNatureIcon(const Shared<HeroCode>& row);
    void ShowNameWithPoten();

    /// The hero who belongs in this slot of a leader's team.
    void SetDefaultHeroCode(int code) { m_nDefaultHeroCode = code; }
    int GetDefaultHeroCode() const { return m_nDefaultHeroCode; }

    const Shared<CHeroData>& GetItemData() const { return m_hHeroData; }
    /// Whether the card shows its hero, rather than an empty or closed slot.
    bool IsShowingHero() const { return m_hHeroData && m_ContentsArea->IsActiveSelf(); }
    const StarArea& Stars() const { return *m_StarArea; }
    /// Absent on a card that has the name and the value.
    const Ref<Label>& LevelLabel() const { return m_LevelLabel; }
    float GetCP() const;
    bool IsSelect() const override;
    void ReleaseSelectMode() { Mark(false); }

    void Bind(Binder& layout) override;

    bool m_bClose = true;

private:
    void ShowHero(eHeroSort sort);
    void ShowValue(eHeroSort sort);
    void ShowUpgradeAlert();
    void WatchHero(int64_t heroSid);

    // HeroListItemTouch.cpp
    void Mark(bool selected) override;
    void OnInquiryHero();
    void DoInqiry();
    void OnForcedDiassemble();

    static inline bool m_bDontAskInquiry = false;

    Ref<Node> m_ContentsArea;
    Ref<HeroPortrait> m_Portrait;
    Ref<Sprite> m_Range;
    Ref<StarArea> m_StarArea;
    /// A card too small for the name and the value has the level in their place.
    Ref<Label> m_NameLabel;
    Ref<Label> m_CP;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_UseCountLabel;
    Ref<Node> m_UseCountArea;
    Ref<Node> m_Background;
    Ref<Node> m_LockIcon;
    Ref<Node> m_LeaderIcon;
    Ref<Node> m_FloatArea;
    Ref<Sprite> m_GradeUpAlert;
    Ref<TweenPosition> m_hIconTweenPosition;
    Ref<Node> m_DiassembleBtn;
    Ref<Node> m_InquiryButton;
    Ref<LEDBox> m_LED;
    Ref<Node> m_ProgressArea;
    Ref<SimpleProgressBar> m_HPProgress;
    Ref<SimpleProgressBar> m_SPProgress;

    Ref<Node> m_ButtonBack;
    Ref<Node> m_AddIcon;
    Ref<Node> m_CloseIcon;
    Ref<Label> m_CloseLevel;
    Ref<Sprite> m_DefaultHeroSprite;

    Shared<CHeroData> m_hHeroData;
    int m_nDefaultHeroCode = 0;
};
