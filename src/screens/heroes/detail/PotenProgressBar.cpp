/*
 * Fills one circle completely and another by a potential out of 100, and writes the numbers as
 * text.
 */
#include "screens/heroes/detail/PotenProgressBar.h"

#include "engine/core/Text.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/widgets/CircleProgress.h"

REGISTER_COMPONENT(PotenProgressBar);

void PotenProgressBar::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_WhiteBar, m_GreenBar, m_PotenLabel, m_ExtraLabel);
}

void PotenProgressBar::SetProgress(int potential, int extra) {
    m_WhiteBar->SetProgress(1);
    // A potential of 45 fills 0.45 of the circle, while 130 is held at a full one.
    m_GreenBar->SetProgress(Clamp01(potential / 100.0f));
    m_PotenLabel->SetText(ToText(potential));
    m_ExtraLabel->SetText(fmt::format("({}%)", extra));
}
