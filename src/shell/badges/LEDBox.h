#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/badges/eLED_Code.h"

/// A red dot that lights while any of its conditions asks for the player's attention.
class LEDBox : public Component {
public:
    /// Checks again now; a hidden badge checks when it is next shown.
    void StartCheck();
    void UpdateState(eLEDStatus status);
    static eLEDStatus CheckEvent();

    /// The search for a hero worth disassembling is slow, so all badges share its result until this is called.
    static void ResetDiassembleCheck();
    static void SetDiassembleResult(eLEDStatus status);

    void Bind(Binder& layout) override;

    /// Tested in this order.
    std::vector<eLED_Code> m_StateList;
    /// Seconds between checks; below 0.1 the badge checks only when it is shown or told to.
    float m_LoopTime = 0;
    /// Anything but `None` is shown without checking.
    eLEDStatus m_FixedStatus = eLEDStatus::None;
    /// The hero serial, area or leader code that the conditions are about; 0 is no hero, every area and every leader.
    int64_t m_nValue = 0;
    bool m_AutoCheck = true;
    /// Spreads the conditions of every pass but the first over several frames.
    bool m_DelayJob = false;

private:
    void Awake() override { UpdateState(eLEDStatus::None); }
    void OnEnable() override;

    bool NeedCheckDiassemble();
    bool EnableCheck();
    eLEDStatus CheckState(eLED_Code code);
    Routine EnableCheckProcess();
    Routine CheckProcess();
    Routine CheckDiassemableHero();

    static inline bool m_DiassemableHeroCheck = false;
    static inline eLEDStatus m_LastDiassembleLEDStatus = eLEDStatus::None;

    Ref<Node> m_RedStatus;
    bool m_bFirstCheck = true;
};
