/*
 * Shows the village map and passes touches on its buildings to the circus window or the building
 * popup. UpdateVillage gives each structure its level and a callback into OnShowStructure, and the
 * popup's result leads back to UpdateVillage, so the map follows a change. The test show skips the
 * stored levels and raises the buildings in turn.
 */
#include "screens/economy/village/VillageWindow.h"

#include "data/Util.h"
#include "engine/layout/Binder.h"
#include "screens/economy/village/CircusWindow.h"
#include "screens/economy/village/Village.h"
#include "screens/economy/village/VillagePopupWindow.h"
#include "screens/economy/village/VillageStructure.h"
#include "shell/MainScene.h"
#include "startup/options/OptionWindow.h"

REGISTER_COMPONENT(VillageWindow);

void VillageWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_hVillageList);
}

void VillageWindow::ShowVillageWindow(OnClose onClose, eVillageCode building, bool test) {
    m_hDelegate = std::move(onClose);
    if (test) {
        MainScene::Instance().ResetLayout();
        ShowWindow();
        StartRoutine(&VillageWindow::TestVill);
    } else {
        UpdateVillage();
        ShowWindow();
    }
    for (const auto& structure : m_hVillageList) {
        if (structure->m_nStructureID == building) OnShowStructure(*structure);
    }
}

void VillageWindow::UpdateVillage() {
    for (const auto& structure : m_hVillageList) {
        const auto building = Village::Building(structure->m_nStructureID);
        // A building without a record gets level 0 and appears as a site.
        structure->SetStructure(building ? Util::ToInt(building->vl_level, -1) : 0,
                                [this](VillageStructure& touched) { OnShowStructure(touched); });
    }
}

void VillageWindow::OnShowStructure(VillageStructure& structure) {
    MainScene& scene = MainScene::Instance();
    // The callbacks below run later, so they hold a Ref instead of the reference parameter.
    const Ref<VillageStructure> shown = structure;
    if (structure.m_bCircusRewardExist) {
        // A waiting circus reward takes the place of the popup. CheckCircus then decides anew
        // whether the bubble stays.
        return scene.m_CircusWindow->ShowCircusWindow([shown](CircusWindow&) { shown->CheckCircus(); });
    }
    scene.m_VillagePopupWindow->ShowVillagePopupWindow(structure, [this, shown](VillagePopupWindow& popup) {
        // The redraw must precede the effect: it sets the new level's picture and moves it to the
        // origin, which would cut short a rise already begun.
        if (popup.m_eResult != eVillagePopupResult::None) UpdateVillage();
        if (popup.m_eResult == eVillagePopupResult::LevelUp) shown->ShowLevelUpEffect();
    });
}

void VillageWindow::OnCloseWindow() {
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

Routine VillageWindow::TestVill() {
    // The code window, which closes after it has started the show, brings the options back.
    co_await FixedStep();
    MainScene::Instance().m_OptionWindow->HideWindow();
    for (const auto& structure : m_hVillageList) {
        co_await Seconds(0.25f);
        structure->SetStructure(1, {});
        structure->ShowLevelUpEffect();
        // SetStructure switches this area on, so it can be hidden only afterwards.
        structure->m_LevelUpArrowArea->SetActive(false);
    }
}
