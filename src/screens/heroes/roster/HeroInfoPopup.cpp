/*
 * Presents one hero and reports the player's answer through a callback. Each opening resets the
 * answer to Cancel, so a close that bypasses Answer reports Cancel, while the buttons store their
 * answer before closing. The callback receives the popup itself, from which it can read the answer
 * and the hero.
 */
#include "screens/heroes/roster/HeroInfoPopup.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/HeroItem_Simple.h"
#include "screens/heroes/widgets/PotenProgress.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(HeroInfoPopup);

void HeroInfoPopup::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_HeroItem, m_Poten, m_HeroNameLabel, m_CPLabel, m_RangeIcon, m_ProgressArea, m_Numerator,
                m_Denoiantor, m_UseButtonSet, m_ConfirmButtonSet);
    BIND_ACTIONS(layout, OnNext, OnDetail, OnCancel);
}

void HeroInfoPopup::ShowHeroInfoPopup(int64_t heroSid, OnClose onClose, eHeroInfoPopupMode mode, int count, int all) {
    m_Result = eHeroInfoPopupResult::Cancel;
    m_hDelegate = std::move(onClose);
    m_HeroData = SessionData::Instance().GetHeroData(heroSid);
    // An unknown serial is still answered, with Cancel and a null hero, so that a caller waiting
    // for the callback can go on.
    if (!m_HeroData) return OnCloseWindow();

    // Every mode but ConsumableOpen counts as a result, None included, and shows a progress such
    // as 3 of 10.
    const bool isResult = mode != eHeroInfoPopupMode::ConsumableOpen;
    m_UseButtonSet->SetActive(!isResult);
    m_ConfirmButtonSet->SetActive(isResult);
    m_ProgressArea->SetActive(isResult);
    m_Numerator->SetText(ToText(count));
    m_Denoiantor->SetText(ToText(all));
    ShowWindow();
    ShowHero();
}

void HeroInfoPopup::ShowHero() {
    CHeroData& hero = *m_HeroData;
    // Calculated anew before the label below reads the value.
    hero.CalcCP(false, true);
    m_HeroItem->SetHero(m_HeroData, nullptr, SessionData::Instance().IsFirstHero(hero.hr_code_i()));
    m_HeroNameLabel->SetText(hero.GetHeroCode()->hr_name());
    m_RangeIcon->SetSprite(SessionData::GetHeroClassIcon(hero.GetHeroCode()));
    m_CPLabel->SetText(GetString("LABEL_HERO_SORT_CP") + ": " + Util::ToNumber(ToInt64(hero.CP())));
    m_Poten->SetPoten(hero.POTEN(), Util::ToInt(hero.hr_rare, 0));
}

void HeroInfoPopup::Answer(eHeroInfoPopupResult result) {
    m_Result = result;
    OnCloseWindow();
}

// Hidden first, since the callback may present the next hero at once.
void HeroInfoPopup::OnCloseWindow() {
    HideWindow();
    Invoke(m_hDelegate, *this);
}
