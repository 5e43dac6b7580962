/*
 * Splits a count into a lap, which picks the colour, and the number of parts lit in it.
 */
#include "shell/widgets/CirclePartProgress.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(CirclePartProgress);

namespace {

constexpr int kLap = 5;
constexpr std::array kLapColors{Color::White, Color::FromRgb(0x74C843), Color::FromRgb(0xEE5246)};

}  // namespace

void CirclePartProgress::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_CirclePart, m_WhitePart);
}

void CirclePartProgress::SetProgress(int progress) {
    // Taking 1 off keeps 5 a full first lap. A progress of 7 gives lap 1, so 7 - 5 = 2 green parts
    // show.
    const int lap = std::clamp((progress - 1) / kLap, 0, Count(kLapColors) - 1);
    m_WhitePart->SetActive(lap > 0);
    for (int i = 0; i < Count(m_CirclePart); ++i) {
        m_CirclePart[i]->SetColor(kLapColors[lap]);
        m_CirclePart[i]->SetActive(i < progress - lap * kLap);
    }
}
