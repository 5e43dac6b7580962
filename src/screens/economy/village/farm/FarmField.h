#pragma once

#include <cstdint>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct CItemObject;
struct CReceiveTowerRewardInfoResultData;

enum class eFarmStatus { None, Empty, Grow, Complete, Closed };

/// One plot of the carrot farm.
class FarmField : public Component {
public:
    void SetClosed(bool closed);
    bool IsClosed() const { return m_hFarmStatus == eFarmStatus::Closed; }
    /// Slots count from 1. Shows what the village's timers say of that one.
    void SetFarmSlotID(int slot);
    int GetSlotID() const { return m_nSlotID; }
    /// Shows the crop `value`, sown at `time`; `start` restarts its countdown.
    void SetData(int64_t time, int value, bool start);

    void OnClickFarm();
    /// The tool in the player's hand passes over the plot.
    void OnDragFarm();

    void Bind(Binder& layout) override;

private:
    using Yield = CReceiveTowerRewardInfoResultData;

    int64_t SecondsLeft() const;
    Routine UpdateTime();

    void ReceiveTowerRewardInfo(const char* mode, int seed = 0);
    void TakeTimers(const Yield& reply);
    void UpdateGetFarmPacket(const Yield& reply);
    void UpdateSeedFarmPacket(const Yield& reply);
    void ShowHarvest(const Shared<CItemObject>& result);
    void ShowGain(int count, const std::string& icon, float rise);
    void ShowLeafEffect();

    Ref<Sprite> m_Crop;
    Ref<Node> m_RipeGlow;
    Ref<Node> m_EmptyArea;
    Ref<Label> m_TimeLabel;
    Ref<Node> m_ClosedField;
    Ref<Node> m_OpenField;

    eFarmStatus m_hFarmStatus = eFarmStatus::None;
    int m_nSlotID = 0;
    int64_t m_nTime = 0;
    int m_nValue = 0;
    /// A request about this plot is under way.
    bool m_bLoading = false;
};
