/*
 * Hands the progress on as the fill amount of the bound sprite, without limiting it here.
 */
#include "shell/widgets/CircleProgress.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(CircleProgress);

void CircleProgress::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_CircleTexture);
}

void CircleProgress::SetProgress(float progress) {
    m_CircleTexture->SetFillAmount(progress);
}
