/*
 * Shows a hero's orbs, the price of the next step and two gauges, one for the present potential
 * and one for a step further. Opening the window stores the hero and fills the widgets through
 * UpdateData. A purchase goes to the server, and its reply writes the new counts into the shared
 * records before UpdateData runs again. The hero must be set first, since both paths dereference
 * it.
 */
#include "screens/heroes/detail/URPotenWindow.h"

#include "data/rules/UpgradeRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/detail/PotenProgressBar.h"
#include "shell/GetString.h"
#include "shell/labels/PriceLabel.h"

REGISTER_COMPONENT(URPotenWindow);

void URPotenWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_OrbName, m_OrbCount, m_OrbSprite, m_EnchantTitle, m_OrbNeedCnt, m_OrbNeedSprite);
    BIND_FIELDS(layout, m_PotenProgress_Src, m_PotenProgress_Dst, m_MaxLevel);
    BIND_ACTIONS(layout, OnEnchantPoten);
}

void URPotenWindow::ShowURPotenWindow(const Shared<CHeroData>& hero, OnClose onClose) {
    m_hHeroData = hero;
    m_hDelegate = std::move(onClose);
    UpdateData();
    ShowWindow();
}

void URPotenWindow::UpdateData() {
    CHeroData& hero = *m_hHeroData;
    const int orbs = SessionData::Instance().GetHeroStoneCount_UR(hero.hr_code_i());
    m_OrbName->SetText(GetString("LABEL_UR_ORB", hero.GetHeroCode()->hr_name()));
    m_OrbCount->SetText(ToText(orbs));
    for (const auto& icon : {m_OrbSprite, m_OrbNeedSprite}) icon->SetSprite(fmt::format("Stone_{}_ur", hero.hr_code));

    const int level = Util::ToInt(hero.hr_extra_poten, -1);
    m_EnchantTitle->SetText(GetString("LABEL_UR_POTEN_TITLE") + " Lv." + ToText(level));
    PriceLabel::Show(*m_OrbNeedCnt, UpgradeRules::OrbCost(level), orbs);

    // A potential of 70 over a base of 60 gives an extra of 10; the second gauge adds the step to
    // both numbers.
    const int extra = hero.POTEN() - hero.POTEN_BASE();
    const int step = UpgradeRules::kPotentialPerStep;
    m_PotenProgress_Src->SetProgress(hero.POTEN(), extra);
    m_PotenProgress_Dst->SetProgress(hero.POTEN() + step, extra + step);
    // At the top level the preview gives way to the label, so just one of the two is active.
    m_PotenProgress_Dst->SetActive(level < UpgradeRules::kMaxExtraPotential);
    m_MaxLevel->SetActive(level >= UpgradeRules::kMaxExtraPotential);
}

void URPotenWindow::OnEnchantPoten() {
    CURPotenUpInfo request;
    request.m_nHeroSID = m_hHeroData->hr_sid;
    // The hero is captured by value, so the reply reaches the one that was paid for even if the
    // window has since been given another.
    Send(&Server::URPotenUp, request, [this, hero = m_hHeroData](const CURPotenUpInfoResultData& reply) {
        if (const auto stones = SessionData::Instance().GetHeroStone(hero->hr_code_i()))
            stones->hs_urcnt = reply.hs_urcnt;
        hero->hr_extra_poten = reply.hr_extra_poten;
        m_hWindowResult = eMessageBoxResultType::OK;
        UpdateData();
        for (const auto& gauge : {m_PotenProgress_Src, m_PotenProgress_Dst}) {
            Util::CreatePrefab("Effect/EnchantEffect_Poten", gauge->GetNode());
        }
    });
}

void URPotenWindow::OnCloseWindow() {
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}
