/*
 * Exposes the two destroy handlers to the layout by name through its binder.
 */
#include "battle/units/effects/AnimationEventListner.h"

#include "engine/layout/Binder.h"

REGISTER_COMPONENT(AnimationEventListner);

void AnimationEventListner::Bind(Binder& layout) {
    BIND_ACTIONS(layout, OnDestoryEvent, OnDestroyEventForParent);
}
