#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class Label;

/// The screen that stands in for the game during maintenance, or when the server demands a newer version.
class MaintenanceWindow : public Component {
public:
    /// With `bUpdateInfomation` it is only a notice, from which the player may go back to the lobby.
    void ShowMaintenance(bool bUpdateInfomation);

    void Bind(Binder& layout) override;

private:
    void OnApplicationPause(bool paused) override;

    void GetConfigInfo();
    Routine UpdateMaintenanceUpdate();
    Routine UpdateMaintenanceTimeProcess();

    void OnCommunity();
    void OnExit();
    void OnUpdate();
    void OnUpdateHelp();

    Ref<Label> m_RestTime;
    Ref<Label> m_Desc;
    Ref<Node> m_MaintenanceArea;
    Ref<Node> m_UpdateArea;
    /// When the maintenance is to end.
    int64_t m_nMaintenanceTime = 0;
    bool m_bUpdateInfomation = false;
};
