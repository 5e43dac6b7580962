#pragma once

#include "data/enums/eVillageCode.h"
#include "shell/window/CWindow.h"

class VillageStructure;

/// The map of the village's nine buildings.
class VillageWindow : public CWindow {
public:
    using OnClose = std::function<void(VillageWindow&)>;

    /// Opens `building` at once, unless it is None. A `test` only raises the buildings one by one, for show.
    void ShowVillageWindow(OnClose onClose, eVillageCode building, bool test = false);
    void UpdateVillage();
    void OnShowStructure(VillageStructure& structure);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    std::vector<Ref<VillageStructure>> m_hVillageList;

private:
    Routine TestVill();

    OnClose m_hDelegate;
};
