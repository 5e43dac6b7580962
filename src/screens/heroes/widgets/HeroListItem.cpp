/*
 * Fills a card from one hero's record, or draws the same card as an open, closed or reserved slot.
 * SetHero stores the hero and the callbacks, then ShowHero redraws the card from m_hHeroData.
 * SetEmpty and Clear go through ShowSlot instead, which changes the look but leaves the stored
 * hero alone. ShowHPSP and ShowNameWithPoten add to a card that is already filled, so they come
 * after SetHero, which would undo them.
 */
#include "screens/heroes/widgets/HeroListItem.h"

#include "data/rules/HeroRules.h"
#include "data/rules/UpgradeRules.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/HeroPortrait.h"
#include "screens/heroes/widgets/StarArea.h"
#include "shell/GetString.h"
#include "shell/badges/LEDBox.h"
#include "shell/badges/LEDChecks.h"
#include "shell/widgets/SimpleProgressBar.h"

REGISTER_COMPONENT(HeroListItem);

namespace {

constexpr Color kWarningTint = Color::FromRgb(0xFF7466);
constexpr Color kGoodValue = Color::FromRgb(0xC3F078);
constexpr Gradient kGradeUpGradient{Color::FromRgb(0xFFF2A6), Color::FromRgb(0x74C843)};

constexpr int kFullHP = 100;
constexpr int kStartingSP = 50;

/// The stored points are 0 for a hero who has not fought yet, and negative once they have run out.
int ShownPoints(const Text& stored, int untouched) {
    const int points = Util::ToInt(stored, 0);
    // With `untouched` at 100, a stored 0 gives 100, 40 gives 40 and -5 gives 0. Text that holds
    // no number falls back to 0 and so counts as untouched too.
    return points == 0 ? untouched : std::max(points, 0);
}

// Without items, a hero needs force once it has been used. With items the use count no longer
// matters: a single pellow item is let through, while two items, or one of another kind, need
// force.
bool NeedsForce(const CHeroData& hero) {
    if (hero.ITEM_LIST.empty()) return hero.nHeroUseCount > 0;
    return Count(hero.ITEM_LIST) > 1 || !hero.ITEM_LIST.front()->IsPellowItem();
}

/// A monster's stones can be traded for those of its leader.
bool CanExchange(CHeroData& hero) {
    // The row is dereferenced unchecked. This holds because SetHero turns away a hero without a
    // row before anything is drawn.
    const HeroCode& row = *hero.GetHeroCode();
    return row.hr_type_e() == eCharacterType::Monster && hero.hr_grade_i() >= UpgradeRules::SoulGrade(row) &&
           hero.m_nStoneCount >= Util::ToInt(row.hr_exchange, 0) && Util::ToInt(row.hr_leader, 0) > 0;
}

}  // namespace

void HeroListItem::Bind(Binder& layout) {
    SelectableCell::Bind(layout);
    BIND_FIELDS(layout, m_ContentsArea, m_Portrait, m_Range, m_StarArea, m_Background, m_LockIcon, m_LeaderIcon,
                m_FloatArea, m_GradeUpAlert, m_hIconTweenPosition, m_ProgressArea, m_HPProgress, m_SPProgress,
                m_ButtonBack, m_AddIcon, m_CloseIcon, m_CloseLevel, m_DefaultHeroSprite);
    BIND_OPTIONAL(layout, m_NameLabel, m_CP, m_LevelLabel, m_UseCountLabel, m_UseCountArea, m_InquiryButton,
                  m_DiassembleBtn, m_LED);
    BIND_ACTIONS(layout, OnInquiryHero, OnForcedDiassemble);
}

void HeroListItem::SetHero(const Shared<CHeroData>& hero, Callback onPress, Callback onLongPress, Callback onRelease,
                           bool refresh, eHeroSort sort) {
    // Both areas go dark before the early return below, so even a call that changes nothing else
    // hides the bars. A screen that wants them calls ShowHPSP after each SetHero.
    m_FloatArea->SetActive(false);
    m_ProgressArea->SetActive(false);
    // The same hero without `refresh` also keeps the callbacks of the earlier call; the new ones
    // are dropped.
    if (hero && hero == m_hHeroData && !refresh) return;
    // Tables older than the server's may lack a hero that a deck still holds: its slot stays as it was.
    if (hero && !hero->GetHeroCode()) {
        Log::Error("Unexpected Hero! - {}", hero->hr_code);
        // The second call has no hero, so it cannot come back here. It clears m_hHeroData and
        // still takes over the press and release callbacks.
        return SetHero(nullptr, std::move(onPress), std::move(onLongPress), std::move(onRelease), refresh, sort);
    }

    // Wraps a callback so that it receives this card. An empty one becomes a null action rather
    // than a wrapper that would call an empty function.
    const auto withThisCard = [this](Callback callback) {
        return callback ? Action([this, callback = std::move(callback)] { callback(*this); }) : nullptr;
    };
    OnPressDelegate = withThisCard(std::move(onPress));
    OnLongPressDelegate = hero ? withThisCard(std::move(onLongPress)) : nullptr;
    OnReleaseDelegate = withThisCard(std::move(onRelease));
    // The hero has to be stored before ShowHero, which reads m_hHeroData and not a parameter.
    m_hHeroData = hero;
    if (hero) ShowHero(sort);
}

void HeroListItem::ShowHero(eHeroSort sort) {
    CHeroData& hero = *m_hHeroData;
    SetButtonMode(false);
    m_ContentsArea->SetActive(true);
    WatchHero(hero.hr_sid_i());

    m_Portrait->SetHero(hero);
    m_StarArea->SetStar(hero.hr_grade_i());
    SetNatureIcon(hero.GetHeroCode());
    if (m_NameLabel)
        m_NameLabel->SetText(GetString("LABEL_HERO_NAME_LV", hero.hr_level, hero.GetHeroCode()->hr_name()));
    if (m_LevelLabel) m_LevelLabel->SetText(GetString("LABEL_HERO_CELL_LV", hero.hr_level));
    // ShowValue uses m_CP without a test of its own, so this check must stay in front of it.
    if (m_CP) ShowValue(sort);

    m_LockIcon->SetActive(hero.hr_favorite != "0");
    // A layout that has the area must have the label as well, since only the area is tested.
    if (m_UseCountArea) {
        m_UseCountArea->SetActive(hero.nHeroUseCount > 0);
        m_UseCountLabel->SetText(ToText(hero.nHeroUseCount));
    }
    SetSelectBackground(hero.m_bSelect);
    // Runs for unmarked heroes too, because SetRed(false) clears the tint and the warning that the
    // card's previous hero may have left.
    SetRed(hero.m_bSelect && NeedsForce(hero));
    ShowUpgradeAlert();
}

void HeroListItem::ShowValue(eHeroSort sort) {
    const CHeroData& hero = *m_hHeroData;
    // Sorted by PP, a hero whose potential is still hidden gets the inquiry button in place of the
    // class icon, and its base potential in the warning tint. Any other order brings the icon
    // back.
    const bool offersInquiry = sort == eHeroSort::PP && hero.hr_hidden_poten != "0";
    if (m_InquiryButton) m_InquiryButton->SetActive(offersInquiry);
    m_Range->SetActive(!offersInquiry);

    if (sort == eHeroSort::PP) {
        m_CP->SetText(Util::Format("{0:n0}%", hero.POTEN_BASE()));
        m_CP->SetColor(offersInquiry ? kWarningTint : kGoodValue);
    } else if (sort == eHeroSort::BP) {
        m_CP->SetText(Util::Format("{0:n0}", hero.BP()));
        m_CP->SetColor(kGoodValue);
    } else {
        m_CP->SetText(Util::ToNumber(ToInt64(hero.CP())));
        m_CP->SetColor(Color::White);
    }
}

// The two lights decide whether the alert shows, and the exchange changes just its colours. With a
// grade-up and an exchange together, the alert moves in the warning tint without a gradient; with
// a level-up alone it stands still in white.
void HeroListItem::ShowUpgradeAlert() {
    const bool gradeUp = LEDChecks::IsLit(eLED_Code::Hero_GradeUp, m_hHeroData->hr_sid_i());
    const bool exchange = CanExchange(*m_hHeroData);
    m_GradeUpAlert->SetActive(gradeUp || LEDChecks::IsLit(eLED_Code::Hero_LevelUp, m_hHeroData->hr_sid_i()));
    m_GradeUpAlert->SetGradient(gradeUp && !exchange ? std::optional(kGradeUpGradient) : std::nullopt);
    m_GradeUpAlert->SetColor(exchange ? kWarningTint : Color::White);
    m_hIconTweenPosition->SetEnabled(gradeUp);
}

void HeroListItem::WatchHero(int64_t heroSid) {
    if (!m_LED) return;
    // The id goes in before the check starts, so that the check is made for this hero and not for
    // the card's previous one.
    m_LED->m_nValue = heroSid;
    m_LED->StartCheck();
}

void HeroListItem::SetEmpty(int slot, bool limited, eGameType type) {
    const bool fixedHero = SessionData::IsLeaderPVPMode(type);
    // Slots count from 0: with a limit of 4, slots 0 to 3 are open and slot 4 is the first closed
    // one. An unlimited slot is never closed.
    m_bClose = limited && slot >= SessionData::Instance().GetDeckLimit();
    ShowSlot(!m_bClose && !fixedHero, m_bClose);
    if (m_bClose) m_CloseLevel->SetText(GetString("LABEL_HERO_COST_LIMIT", SessionData::GetDeckLimitLevel(slot)));

    // Only a leader mode reserves the slot for a fixed hero, and a code below 1 means that none
    // has been set.
    if (!fixedHero || m_nDefaultHeroCode < 1) return;
    const char* costume = m_nDefaultHeroCode >= HeroRules::kFirstLeaderCode ? "_1" : "";
    // Code 25 gives "Mon25_ID01", or "Mon25_1_ID01" if it lies in the leaders' range.
    m_DefaultHeroSprite->SetSprite("Mon" + ToText(m_nDefaultHeroCode) + costume + "_ID01");
    // This must follow ShowSlot, which hides the default hero's picture.
    m_DefaultHeroSprite->SetActive(true);
}

void HeroListItem::Clear() {
    ShowSlot(true, false);
}

void HeroListItem::ShowSlot(bool open, bool closed) {
    m_ContentsArea->SetActive(false);
    m_DefaultHeroSprite->SetActive(false);
    m_AddIcon->SetActive(open);
    m_CloseIcon->SetActive(closed);
    SetButtonMode(true);
}

// Without a hero it reports full health and leaves the bars as they are. Otherwise a stored health
// of 0 reads as 100 and a negative one as 0, which also tints the portrait; stored SP of 0 reads
// as 50.
int HeroListItem::ShowHPSP() {
    if (!m_hHeroData) return kFullHP;
    const int health = ShownPoints(m_hHeroData->hr_hp, kFullHP);
    m_ProgressArea->SetActive(true);
    m_HPProgress->SetValue(health, true);
    m_SPProgress->SetValue(ShownPoints(m_hHeroData->hr_sp, kStartingSP), true);
    m_Portrait->m_CharacterSprite->SetColor(health > 0 ? Color::White : kWarningTint);
    return health;
}

// The portrait's colour is shared with ShowHPSP, so whichever of the two runs last decides it.
void HeroListItem::SetRed(bool red) {
    m_Portrait->m_CharacterSprite->SetColor(red ? kWarningTint : Color::White);
    m_FloatArea->SetActive(red);
    if (m_DiassembleBtn) m_DiassembleBtn->SetActive(red);
}

void HeroListItem::SetButtonMode(bool on) {
    m_ButtonBack->SetActive(on);
}

void HeroListItem::SetSelectBackground(bool on) {
    m_Background->SetActive(on);
}

// ShowHero does not reset this mark, so a reused card keeps it until the caller turns it off.
void HeroListItem::SetLeaderMark(bool on) {
    m_LeaderIcon->SetActive(on);
}

void HeroListItem::SetNatureIcon(const Shared<HeroCode>& row) {
    m_Range->SetSprite(SessionData::GetHeroClassIcon(row));
}

void HeroListItem::ShowNameWithPoten() {
    if (!m_hHeroData || !m_NameLabel) return;
    // Appends to the text on show, so call it once after each redraw: a second call would add the
    // percentage again.
    m_NameLabel->SetText(m_NameLabel->GetText() + " (" + ToText(m_hHeroData->POTEN()) + "%)");
}

float HeroListItem::GetCP() const {
    return m_hHeroData ? m_hHeroData->CP() : 0;
}

bool HeroListItem::IsSelect() const {
    return m_hHeroData && m_hHeroData->m_bSelect;
}
