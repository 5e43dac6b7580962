/*
 * Pages through the session's leaders, shows one with its skills, and has the server note the pick
 * before the caller hears of it. Opening the window and both arrows go through TurnPage, which
 * moves the index and lets UpdateHero redraw the page. OK sends the current leader's code, and the
 * reply runs the caller's callback and then closes the window. The list, the index and the UR flag
 * are shared by these steps.
 */
#include "screens/heroes/acquisition/SelectPurchaseHeroWindow.h"

#include "data/SessionData.h"
#include "data/rules/SummonRules.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/widgets/SkillLabelObject.h"

REGISTER_COMPONENT(SelectPurchaseHeroWindow);

namespace {

constexpr int kURLine = 3;

}  // namespace

void SelectPurchaseHeroWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_HeroSprite, m_FrameBack, m_FrameFront, m_HeroLabel, m_SkillLabelList, m_SkillDesc);
    BIND_ACTIONS(layout, OnNextHero, OnPrevHero, OnOK);
}

void SelectPurchaseHeroWindow::SelectSelectPurchaseHeroWindow(OnReserved onReserved, bool ur) {
    m_hHeroList = SessionData::Instance().GetLeaderList();
    // TurnPage takes a remainder by the list's size, so an empty list has to stop here, before
    // anything is shown.
    if (m_hHeroList.empty()) return;
    m_hDelegate = std::move(onReserved);
    m_bUR = ur;
    ShowWindow();
    TurnPage(0);
}

void SelectPurchaseHeroWindow::TurnPage(int step) {
    // Adding the size keeps the sum from going negative: with 5 leaders, a step back from 0 gives
    // (0 - 1 + 5) % 5 = 4. The step of 0 on opening also brings an index kept from a longer list
    // back into range.
    m_nHeroIdx = (m_nHeroIdx + step + Count(m_hHeroList)) % Count(m_hHeroList);
    UpdateHero();
}

void SelectPurchaseHeroWindow::UpdateHero() {
    const HeroCode& hero = *m_hHeroList[m_nHeroIdx];
    const int code = hero.hr_code_i();
    const int rarity = m_bUR ? CHeroData::kTopRarity : CHeroData::kTopRarity - 1;
    m_HeroSprite->SetSprite(SessionData::GetCharacterSpriteName(code, SummonRules::LeaderCostume(code, rarity)));
    m_FrameBack->SetSprite("Frame_Back_" + SessionData::GetTierName(rarity));
    m_FrameFront->SetSprite("Frame_Front_" + SessionData::GetTierName(rarity));
    m_HeroLabel->SetText(hero.hr_name());

    const auto showSkill = [&](int line, const Text& skill, const Text& value) {
        m_SkillLabelList.at(line)->SetSkillCode(Util::ToInt(skill, -1), value, code, 0, line + 1,
                                                [this](SkillLabelObject& touched) { OnSkillTouch(touched); });
    };
    showSkill(0, hero.hr_skill1, hero.hr_skill_value1);
    showSkill(1, hero.hr_skill2, hero.hr_skill_value2);
    showSkill(2, hero.hr_skill3, hero.hr_skill_value3);
    if (m_bUR) showSkill(kURLine, hero.hr_skill_ur, hero.hr_skill_ur_value);
    m_SkillLabelList.at(kURLine)->SetActive(m_bUR);
    // Starts the description on the UR skill if there is one, else on the first, so that it
    // doesn't keep the previous leader's text.
    OnSkillTouch(*m_SkillLabelList[m_bUR ? kURLine : 0]);
}

void SelectPurchaseHeroWindow::OnSkillTouch(SkillLabelObject& line) {
    m_SkillDesc->SetText(line.GetSkillString());
}

void SelectPurchaseHeroWindow::ReservePurchaseHeroInfo() {
    const int code = m_hHeroList[m_nHeroIdx]->hr_code_i();
    CReservePurchaseHeroInfo request;
    request.m_nHeroCode = ToText(code);
    // The code is captured by value, so turning the page before the reply comes can't change which
    // hero is reported.
    Send(&Server::ReservePurchaseHero, request, [this, code](const CReservePurchaseHeroInfoResultData& reserved) {
        Log::Info("{}", reserved.RESULT);
        Invoke(m_hDelegate, code);
        OnCloseWindow();
    });
}
