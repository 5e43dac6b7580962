#pragma once

#include "shell/window/CWindow.h"

class Label;

enum class eCarrotFarmSeedType { None, Carrot, MoonStone };

/// The choice of a seed for an empty plot.
class CarrotFarmSeedWindow : public CWindow {
public:
    using OnChoice = std::function<void(CarrotFarmSeedWindow&)>;

    /// Closing the window without a choice does not call back.
    void ShowCarrotFarmSeedWindow(OnChoice onChoice);
    void OnSelectCarrot() { Select(eCarrotFarmSeedType::Carrot); }
    void OnSelectMoonStone() { Select(eCarrotFarmSeedType::MoonStone); }

    void Bind(Binder& layout) override;

    eCarrotFarmSeedType m_hCarrotFarmSeedType = eCarrotFarmSeedType::None;

private:
    void Select(eCarrotFarmSeedType seed);

    // In the order of the seeds.
    std::vector<Ref<Label>> m_YieldLabels;
    std::vector<Ref<Label>> m_TimeLabels;
    OnChoice m_hDelegate;
};
