/*
 * Binds the sprite that EnableStar switches on and off.
 */
#include "shell/widgets/AnimatedStar.h"

#include "engine/layout/Binder.h"

REGISTER_COMPONENT(AnimatedStar);

void AnimatedStar::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_StarSprite);
}
