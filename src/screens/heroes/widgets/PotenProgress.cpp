/*
 * Shows a potential as a number and two rings, either at once or with an animation that eases
 * towards the same final state.
 */
#include "screens/heroes/widgets/PotenProgress.h"

#include "engine/core/Text.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "shell/widgets/CircleProgress.h"

REGISTER_COMPONENT(PotenProgress);

namespace {

/// By rarity.
constexpr float kBaseFractions[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.2f};
constexpr float kFillRate = 5;
constexpr float kCloseEnough = 0.002f;

float BaseShare(int rarity) {
    // Rarity 6 gives 1.2, and a rarity outside the table falls back to the first entry, 0.5.
    return kBaseFractions[HasIndex(kBaseFractions, rarity) ? rarity : 0];
}

float ValueShare(int potential) {
    return Clamp01(potential / 100.0f);
}

}  // namespace

void PotenProgress::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_PotenBaseProgress, m_PotenValueProgress, m_PotenLabel);
}

void PotenProgress::SetPoten(int potential, int rarity) {
    ShowAtOnce(potential, rarity);
    // ShowAtOnce has already stopped a running animation and set the end state, so a hidden
    // widget, which starts no routine, is still correct.
    if (IsActiveInScene()) StartRoutine(&PotenProgress::ShowPotenProcess, BaseShare(rarity), ValueShare(potential));
}

void PotenProgress::ShowAtOnce(int potential, int rarity) {
    StopRoutine(&PotenProgress::ShowPotenProcess);
    m_PotenLabel->SetText(ToText(potential));
    Fill(BaseShare(rarity), ValueShare(potential));
}

Routine PotenProgress::ShowPotenProcess(float basePoten, float potenValue) {
    // Each step covers a fixed part of what remains, so the share nears 1 without landing on it.
    // The loop stops once the base ring lacks less than 0.002, and the last Fill closes the gap.
    for (float share = 0; (1 - share) * basePoten >= kCloseEnough;) {
        share = Lerp(share, 1.0f, kFillRate * Time::kFixedDelta);
        Fill(basePoten * share, potenValue * share);
        co_await FixedStep();
    }
    Fill(basePoten, potenValue);
}

void PotenProgress::Fill(float base, float value) {
    m_PotenBaseProgress->SetProgress(base);
    m_PotenValueProgress->SetProgress(value);
}
