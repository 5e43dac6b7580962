/*
 * Offers the seeds with their yield and growing time, and reports the choice through a callback.
 * The caller reads the chosen seed from the window it is handed.
 */
#include "screens/economy/village/farm/CarrotFarmSeedWindow.h"

#include "data/GameDay.h"
#include "data/rules/FarmRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(CarrotFarmSeedWindow);

void CarrotFarmSeedWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_YieldLabels, m_TimeLabels);
    BIND_ACTIONS(layout, OnSelectCarrot, OnSelectMoonStone);
}

void CarrotFarmSeedWindow::ShowCarrotFarmSeedWindow(OnChoice onChoice) {
    // Clears the choice of an earlier opening.
    m_hCarrotFarmSeedType = eCarrotFarmSeedType::None;
    m_hDelegate = std::move(onChoice);
    for (int index = 0; index < Count(m_YieldLabels); ++index) {
        // Relies on crop codes that follow each other from kCarrot in label order: index 1 shows
        // crop kCarrot + 1.
        const FarmRules::Crop& crop = FarmRules::CropOf(FarmRules::kCarrot + index);
        m_YieldLabels[index]->SetText(fmt::format("x{}", crop.count));
        m_TimeLabels.at(index)->SetText(GetString("LABEL_TIME_FORMAT2", crop.seconds / GameDay::kSecondsPerHour));
    }
    ShowWindow();
}

void CarrotFarmSeedWindow::Select(eCarrotFarmSeedType seed) {
    m_hCarrotFarmSeedType = seed;
    // The callback runs before the window closes.
    Invoke(m_hDelegate, *this);
    OnCloseWindow();
}
